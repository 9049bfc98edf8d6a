#include "support/TestWorld.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "shell/AudioController.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {
struct AudioWorld {
    testing_support::TestWorld world;
    AudioController* audio = world.scene().createObject("Audio")->AddComponent<AudioController>();
};
} // namespace

TEST(AudioController, ASoundPlaysOnAnObjectOfItsOwnThatGoesWhenTheClipEnds) {
    AudioWorld w;
    const std::string path = "Sounds/Voice/Letters/ب";
    auto source = w.audio->PlaySound(path, 0.8f, 1.5f);
    ASSERT_TRUE(source);
    ASSERT_EQ(w.world.soundsPlayed().size(), 1u);
    EXPECT_EQ(w.world.soundsPlayed()[0].path, path);
    EXPECT_FLOAT_EQ(w.world.soundsPlayed()[0].pitch, 1.5f) << "the monster speaks at its own pitch";
    EXPECT_EQ(source->gameObject()->name, "Sound: ب");
    const float length = source->clip->length();
    w.world.stepSeconds(length - 0.1f);
    EXPECT_TRUE(source);
    w.world.stepSeconds(0.2f);
    EXPECT_FALSE(source) << "the sound's object is gone once its clip has played";

    auto kept = w.audio->PlaySound(path, 1, 1, false);
    w.world.stepSeconds(length + 1);
    EXPECT_TRUE(kept) << "a kept sound stays for its owner to stop";
    EXPECT_EQ(w.audio->playCount(path), 2u);
}

TEST(AudioController, MissingClipsPlayNothingAndPraiseIsPickedFromItsFolder) {
    AudioWorld w;
    EXPECT_FALSE(w.audio->PlaySound("Sounds/Effects/NoSuchSound"));
    const size_t lines = w.world.log().size();
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(w.audio->PlaySound("Sounds/Effects/NoSuchSound"));
    EXPECT_EQ(w.world.log().size(), lines) << "asking again for a missing clip adds no log line";
    EXPECT_TRUE(w.world.soundsPlayed().empty());

    std::string name = w.audio->PlayFeedback("positive");
    EXPECT_NE(std::find_if(AudioController::positiveFeedbacks.begin(),
                           AudioController::positiveFeedbacks.end(),
                           [&](const char* n) { return name == n; }),
              AudioController::positiveFeedbacks.end())
        << name;
    ASSERT_EQ(w.world.soundsPlayed().size(), 1u);
    EXPECT_EQ(w.world.soundsPlayed()[0].path, "Sounds/Voice/Feedbacks/Positive/" + name);

    EXPECT_EQ(w.audio->PlayFeedback("negative"), "");
    EXPECT_TRUE(w.world.logged("Sound Clip: '' is missing"));
}
