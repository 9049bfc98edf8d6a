/*
 * Checks one-shot sounds, music fades and the music and sound switches by stepping simulated time.
 * AudioWorld holds just the controller, while MusicWorld adds stored switches, a music source and
 * two silent tunes. The tests start playback, step by clip lengths or by parts of a fade, and read
 * volumes, clips and the sounds the world recorded. The handle that PlaySound returns turns false
 * once the sound's object is destroyed, which is how a test sees that a sound is over.
 */
#include "support/TestWorld.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "progress/UserInfo.h"
#include "shell/AudioController.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {
struct AudioWorld {
    // Declared first because members are initialised in this order and the controller is created
    // in its scene.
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
    // Read now, because the clip cannot be reached through the source once that is gone. The two
    // steps below place the removal within 0.1 s either side of this length.
    const float length = source->clip->length();
    w.world.stepSeconds(length - 0.1f);
    EXPECT_TRUE(source);
    w.world.stepSeconds(0.2f);
    EXPECT_FALSE(source) << "the sound's object is gone once its clip has played";

    // The last argument turns off the removal at the end of the clip.
    auto kept = w.audio->PlaySound(path, 1, 1, false);
    w.world.stepSeconds(length + 1);
    EXPECT_TRUE(kept) << "a kept sound stays for its owner to stop";
    // Counts the plays of the path, not the live sources: the first sound is gone by now and still
    // counts.
    EXPECT_EQ(w.audio->playCount(path), 2u);
}

TEST(AudioController, MissingClipsPlayNothingAndPraiseIsPickedFromItsFolder) {
    AudioWorld w;
    EXPECT_FALSE(w.audio->PlaySound("Sounds/Effects/NoSuchSound"));
    // Taken after the first miss, which may log; the five repeats must leave the size as it is.
    const size_t lines = w.world.log().size();
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(w.audio->PlaySound("Sounds/Effects/NoSuchSound"));
    EXPECT_EQ(w.world.log().size(), lines) << "asking again for a missing clip adds no log line";
    EXPECT_TRUE(w.world.logged("Sound is missing - 'Sounds/Effects/NoSuchSound'"));
    EXPECT_TRUE(w.world.soundsPlayed().empty());

    std::string name = w.audio->PlayFeedback("positive");
    // Any praise in the list may be picked, so the test looks the name up there and then expects
    // the played path to end in the same name.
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

namespace {
// A music world: the controller with its music source, the stored switches, and two tunes.
struct MusicWorld {
    testing_support::TestWorld world;
    UserInfo* info = world.scene().createObject("UserInfo")->AddComponent<UserInfo>();
    AudioController* audio = world.scene().createObject("Audio")->AddComponent<AudioController>();
    AudioController::Clip tuneA = tone("A"), tuneB = tone("B");
    MusicWorld() {
        audio->MusicSource = world.scene().createObject("Music")->AddComponent<platform::AudioSource>();
    }
    // Makes 882000 zero samples at 44100 a second, which is 20 s of silence, longer than any fade
    // stepped through below.
    static AudioController::Clip tone(const std::string& name) {
        return platform::AudioClip::fromSamples(name, std::vector<int16_t>(44100 * 20), 1, 44100);
    }
    float sourceVolume() const { return audio->MusicSource->volume; }
    // Gives the clip's name while the source plays, and otherwise tells a paused source from one
    // that is not playing at all.
    std::string playing() const {
        auto* s = audio->MusicSource.get();
        return s->isPlaying() && s->clip ? s->clip->name : (s->isPaused() ? "paused" : "none");
    }
};
} // namespace

TEST(AudioController, ChangingTheTuneFadesOutThenInAtTheTimesOfTheFade) {
    MusicWorld w;
    w.audio->PlayMusic(w.tuneA);
    w.world.stepSeconds(2);
    EXPECT_EQ(w.playing(), "A");
    EXPECT_NEAR(w.sourceVolume(), 0.7f, 1e-4) << "a new tune rises to the target volume";
    EXPECT_EQ(w.audio->musicFadeDirection, 0);

    w.audio->ChangeMusic(w.tuneB, false, 0.7f);
    w.world.stepSeconds(0.5f);
    EXPECT_EQ(w.playing(), "A") << "the old tune fades before the new one starts";
    // Half a second at 1/1.5 a second takes off 0.333 and leaves about 0.367; the tolerance leaves
    // room for a frame or so.
    EXPECT_NEAR(w.sourceVolume(), 0.7f - 0.5f / 1.5f, 0.02f);
    w.world.stepSeconds(0.6f); // 0.7 at 1/1.5 a second is gone after 1.05 s
    EXPECT_EQ(w.playing(), "B");
    w.world.stepSeconds(1.4f);
    EXPECT_NEAR(w.sourceVolume(), 0.7f, 1e-4);

    // The same tune without restart resumes where it paused and fades in.
    w.audio->PlayMusic(nullptr);
    EXPECT_EQ(w.playing(), "paused");
    const float at = w.audio->MusicSource->time();
    // The 0.5 asked for is below the 0.7 the source already has, so the volume stays at 0.7 while
    // the tune picks up at its paused time.
    w.audio->ChangeMusic(w.tuneB, false, 0.5f);
    EXPECT_EQ(w.playing(), "B");
    EXPECT_NEAR(w.audio->MusicSource->time(), at, 0.02f);
    w.world.stepSeconds(1);
    EXPECT_NEAR(w.sourceVolume(), 0.7f, 0.02f) << "a fade-in never lowers the level";

    // No tune: the music fades out and stays paused.
    w.audio->ChangeMusic(nullptr, false, 0.7f);
    w.world.stepSeconds(2);
    EXPECT_EQ(w.playing(), "paused");
}

TEST(AudioController, TheSwitchesSilenceMusicAndSoundsAndComeBackAsTheyWere) {
    MusicWorld w;
    w.info->SetMusic(false);
    w.audio->PlayMusic(w.tuneA);
    w.world.stepSeconds(0.1f);
    w.audio->ChangeMusic(w.tuneB, false, 0.7f);
    EXPECT_EQ(w.playing(), "B") << "with music off a new tune starts at once";
    w.world.stepSeconds(0.5f);
    EXPECT_EQ(w.sourceVolume(), 0.f) << "and stays silent";

    w.info->SetSound(false);
    auto quiet = w.audio->PlaySound("Sounds/Effects/Eat", 0.6f);
    ASSERT_TRUE(quiet);
    EXPECT_EQ(quiet->volume, 0.f);
    w.world.stepSeconds(quiet->clip->length() - 0.05f);
    EXPECT_TRUE(quiet) << "a silent sound lasts as long as a heard one";

    w.info->SetMusic(true);
    w.info->SetSound(true);
    // Brings the switches to the sources that already exist. Both end at 1: the music not at its
    // usual 0.7, the effect not at the 0.6 it was started with.
    w.audio->UpdateVolume();
    EXPECT_EQ(w.sourceVolume(), 1.f) << "the panel's tune comes back";
    EXPECT_EQ(w.playing(), "B");
    EXPECT_EQ(quiet->volume, 1.f) << "every other source is raised to 1, whatever it started with";
    w.world.stepSeconds(0.05f);
    EXPECT_EQ(w.sourceVolume(), 1.f) << "a steady level is left alone";
}

TEST(AudioController, MusicSinksUnderAVoiceAndRisesAfterIt) {
    MusicWorld w;
    w.audio->PlayMusic(w.tuneA);
    w.world.stepSeconds(2);
    auto voice = w.audio->PlaySound("Sounds/Voice/Letters/ب");
    ASSERT_TRUE(voice);
    const float length = voice->clip->length();
    // Long enough for the music to sink, and still inside the voice clip.
    w.world.stepSeconds(0.3f);
    EXPECT_NEAR(w.sourceVolume(), 0.7f * AudioController::kDuckedLevel, 1e-4);
    auto effect = w.audio->PlaySound("Sounds/Effects/Eat");
    // The voice began 0.3 s before the effect, so after one more voice length it has been over for
    // 0.3 s and the music has had that time to rise.
    w.world.stepSeconds(length);
    EXPECT_NEAR(w.sourceVolume(), 0.7f, 1e-4) << "effects do not hold the music down";
    // The target level stays at 0.7 all along; ducking changes only what the source plays at.
    EXPECT_EQ(w.audio->musicLevel(), 0.7f);
}
