/*
 * Plays clips by name on a LegacyAnimation, without any controller or parameters, and checks pose,
 * events and playing state as the world steps. The fixture supplies one clip that ends and one
 * that loops, and a listener on the same object records the events. Nothing plays until a test
 * calls Play.
 */
#include "support/TestWorld.h"

#include "platform/anim/IAnimationEventReceiver.h"
#include "platform/anim/LegacyAnimation.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::TestWorld;

namespace {
struct Events : Component, IAnimationEventReceiver {
    std::vector<std::string> heard;
    void OnAnimationEvent(const std::string& name) override { heard.push_back(name); }
};

struct LegacyFixture : ::testing::Test {
    TestWorld world;
    GameObject* label = world.scene().createObject("label");
    LegacyAnimation* anim = label->AddComponent<LegacyAnimation>();
    Events* events = label->AddComponent<Events>();
    void SetUp() override {
        auto pop = AnimationClip::make("AddScoreAnimation", 1.0f, false, [](GameObject& o, float t) {
            o.transform.localScale = {t, t, 1};
        });
        // The second event lies exactly on the clip's end, so it must still be sent in the frame
        // that finishes the clip.
        pop->addEvent(0.4f, "ShowBgEffect").addEvent(1.0f, "EndAnimation");
        anim->addClip(pop);
        anim->addClip(AnimationClip::make("Spin", 0.5f, true));
    }
};
} // namespace

TEST_F(LegacyFixture, PlaysANamedClipToItsEndWithItsEvents) {
    EXPECT_TRUE(anim->Play("AddScoreAnimation"));
    EXPECT_TRUE(anim->IsPlaying("AddScoreAnimation"));
    EXPECT_FALSE(anim->IsPlaying("Spin"));
    world.stepSeconds(0.5f);
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_EQ(events->heard, (std::vector<std::string>{"ShowBgEffect"}));
    world.stepSeconds(0.6f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(events->heard, (std::vector<std::string>{"ShowBgEffect", "EndAnimation"}));
    EXPECT_FLOAT_EQ(label->transform.localScale.x, 1.0f) << "held on its last pose";
}

TEST_F(LegacyFixture, PlayAgainRestartsAndStopKeepsThePose) {
    anim->Play("AddScoreAnimation");
    world.stepSeconds(0.5f);
    anim->Play("AddScoreAnimation");
    world.stepSeconds(0.5f);
    // Each run lasts 0.5 s, which passes the event at 0.4 but not the one at 1.0, so two runs give
    // two events.
    EXPECT_EQ(events->heard.size(), 2u) << "each start passes the burst once";
    float scale = label->transform.localScale.x;
    anim->Stop();
    // Stop neither rewinds nor finishes the clip: the scale stays at the value it had when
    // stopped.
    world.step(10);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(label->transform.localScale.x, scale);
}

TEST_F(LegacyFixture, LoopingClipKeepsPlayingAndAnotherClipReplacesIt) {
    anim->Play("Spin");
    // Two seconds are four passes of the 0.5 s clip, so only a loop can still be playing.
    world.stepSeconds(2);
    EXPECT_TRUE(anim->IsPlaying("Spin"));
    anim->Play("AddScoreAnimation");
    // Checked without a step in between: Play replaces the running clip at once.
    EXPECT_FALSE(anim->IsPlaying("Spin"));
}

TEST_F(LegacyFixture, UnknownClipIsLoggedAndReturnsFalse) {
    EXPECT_FALSE(anim->Play("DisapearAnimation"));
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_TRUE(world.logged("has no clip 'DisapearAnimation'"));
}
