/*
 * Follows one flash animation from creation to its end, noting when its two callbacks fire, and
 * then calls them by hand. Times are measured from just before the flash is created.
 */
#include "support/TestWorld.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "services/AudioController.h"
#include "widgets/UIFlashAnimation.h"

#include <gtest/gtest.h>

TEST(UIFlashAnimation, PlaysItsSoundPeaksAfterATenthAndEnds2point6SecondsIn) {
    testing_support::TestWorld world;
    world.scene().createObject("Audio")->AddComponent<AudioController>();
    constexpr float kFrame = 1.0f / 64;
    world.step(1, kFrame);

    // The value -1 stands for a callback that never fired; it fails the range checks below.
    float peak = -1, end = -1;
    const float created = platform::Time::time();
    auto* flash = world.scene().createObject("Flash")->AddComponent<UIFlashAnimation>();
    flash->sndEvolv = "Sounds/Effects/Swish";
    flash->onPeak = [&] { peak = platform::Time::time() - created; };
    flash->onEnd = [&] { end = platform::Time::time() - created; };
    world.stepSeconds(3, kFrame);

    ASSERT_EQ(world.soundsPlayed().size(), 1u);
    EXPECT_EQ(world.soundsPlayed()[0].path, "Sounds/Effects/Swish");
    // It starts with its first frame, which may be the next one.
    EXPECT_GE(peak, 0.1f - 1e-5f);
    EXPECT_LE(peak, 0.1f + 2 * kFrame);
    // The end is measured from the peak, so a late first frame shifts both and does not matter.
    EXPECT_NEAR(end - peak, 2.5f, kFrame + 1e-5f);

    // The animation's own calls go to the same callbacks; missing ones are skipped.
    flash->ChangeScreen();
    // Called about 3 s in, they overwrite both times, which proves that the callbacks ran again.
    flash->End();
    EXPECT_NEAR(peak, 3, 2 * kFrame);
    EXPECT_NEAR(end, 3, 2 * kFrame);
    flash->onPeak = nullptr;
    flash->onEnd = nullptr;
    flash->ChangeScreen();
    flash->End();
}
