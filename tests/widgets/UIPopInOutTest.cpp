/*
 * Steps a badge through its pop-in and pop-out frame by frame and compares its scale at the
 * borders between steps. BadgeWorld keeps the badge switched off until a test activates it, which
 * is what starts the pop-in. The sizes are all relative to a resting scale of 2, which must
 * survive pops that are cut short.
 */
#include "support/TestWorld.h"

#include "platform/GameObject.h"
#include "widgets/UIPopInOut.h"

#include <gtest/gtest.h>

using platform::GameObject;

namespace {

// At 1/64 s a frame, a step at speed 5 lasts exactly 13 frames.
constexpr float kFrame = 1.0f / 64;
// Speed 5 advances 5/64 a frame: 0, 5/64, up to 60/64 on the 13th; one more would pass 1.
constexpr int kStep = 13;

// A switched-off badge whose resting size is 2.
struct BadgeWorld {
    testing_support::TestWorld world;
    GameObject* badge = world.scene().createObject("Badge");
    UIPopInOut* pop = nullptr;

    BadgeWorld() {
        world.step(1, kFrame);
        // Switched off before the component is added, so that nothing pops before a test has set
        // its options.
        badge->SetActive(false);
        badge->transform.localScale = {2, 2, 2};
        pop = badge->AddComponent<UIPopInOut>();
    }
    float scale() const { return badge->transform.localScale.x; }
    void frames(int n) { world.step(n, kFrame); }
};

} // namespace

TEST(UIPopInOut, PopsInAroundItsRestingSizeAtOnceOrAfterItsDelay) {
    for (float delay : {0.0f, 0.5f}) {
        SCOPED_TRACE(delay);
        BadgeWorld w;
        w.pop->delay = delay;
        w.badge->SetActive(true);
        EXPECT_EQ(w.scale(), 0);
        EXPECT_EQ(w.pop->mInitScale, 2);
        // Half a second is 32 frames of 1/64 s.
        const int start = delay > 0 ? 32 : 0; // no wait at all without a delay
        w.frames(start + kStep);
        EXPECT_EQ(w.scale(), 0) << "the first step holds it hidden";
        w.frames(kStep - 1);
        // The step eases with t squared and stands at t = 60/64 here, so the scale is about 1.93
        // on its way to 2.2, which is 1.1 times the resting size.
        EXPECT_NEAR(w.scale(), 2.2f * (60.f / 64) * (60.f / 64), 1e-5f);
        w.frames(1);
        EXPECT_FLOAT_EQ(w.scale(), 2.2f);
        w.frames(kStep);
        EXPECT_FLOAT_EQ(w.scale(), 1.8f);
        w.frames(kStep);
        EXPECT_EQ(w.scale(), 2);
        EXPECT_TRUE(w.badge->transform.localScale == (platform::Vec3{2, 2, 2}));
    }
}

TEST(UIPopInOut, PopOutSwitchesOffAtRestingSizeOrStaysOnAtNothing) {
    for (bool off : {true, false}) {
        SCOPED_TRACE(off);
        BadgeWorld w;
        w.pop->doActiveOnDone = off;
        w.badge->SetActive(true);
        w.frames(4 * kStep);
        w.pop->PopOut();
        EXPECT_EQ(w.scale(), 2);
        w.frames(kStep);
        EXPECT_FLOAT_EQ(w.scale(), 1.8f);
        w.frames(kStep);
        EXPECT_FLOAT_EQ(w.scale(), 2.2f);
        w.frames(kStep - 1);
        EXPECT_TRUE(w.badge->activeSelf());
        w.frames(1);
        EXPECT_EQ(w.badge->activeSelf(), !off);
        // Switching off restores the resting size for the next pop-in; a badge that stays on must
        // remain at 0, or it would reappear.
        EXPECT_EQ(w.scale(), off ? 2 : 0);
    }
}

TEST(UIPopInOut, AnInterruptedPopKeepsTheRestingSize) {
    BadgeWorld w;
    w.badge->SetActive(true);
    // Five frames into the growing step the scale is only about 0.34, so a resting size read from
    // it now would be wrong.
    w.frames(kStep + 5);
    ASSERT_LT(w.scale(), 2);
    w.badge->SetActive(false);
    EXPECT_EQ(w.scale(), 2) << "switched off halfway, it is back at rest";
    w.badge->SetActive(true);
    EXPECT_EQ(w.pop->mInitScale, 2);
    w.frames(4 * kStep);
    EXPECT_EQ(w.scale(), 2);

    // Popped out while still popping in, it ends at its resting size, not the half-grown one.
    w.badge->SetActive(false);
    w.badge->SetActive(true);
    w.frames(kStep + 8);
    w.pop->PopOut();
    EXPECT_EQ(w.pop->mInitScale, 2);
    w.frames(3 * kStep);
    EXPECT_FALSE(w.badge->activeSelf());
    EXPECT_EQ(w.scale(), 2);
    // No routine may be left running after the interrupted pops.
    EXPECT_EQ(w.world.scene().routineCount(), 0u);
}
