/*
 * Plays a one-segment level up to the start button and checks what a tap earns at each moment,
 * what happens without a tap, and how the callout bubble then behaves. Times are counted from the
 * moment the button's segment began, which the fixture records once the game reaches its thought
 * bubble state. A tap or the end of the last step leads into the meal start, after which the
 * segment becomes playable.
 */
#include "letters/MealWorld.h"

#include "letters/UIScoreAnimationController.h"
#include "levelplay/StartButton.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

using platform::Time;

namespace {
// A one-segment letter level at `index`, with the start button at its real pace.
struct StartWorld : MealWorld {
    float started = 0; // when the button's segment began
    explicit StartWorld(int index = 9, int hideCallout = 0) {
        // Must come before the level is played, since the world otherwise shortens each button
        // step to 0.05 s and the times below would not fit.
        startButtonAtRealPace();
        Level l = level(MonsterInputType::Letter, {segment({"a"}, {stone("a", "1")})}, 20);
        l.hideCallout = hideCallout;
        play(std::move(l), index);
        stepUntil(GameState::ThoughtBubbleAnimation, 1);
        started = Time::time();
    }
    // Steps to a fixed moment after the start, not by a length, so frame rounding in earlier steps
    // does not add up.
    void stepTo(float sinceStart) { world.stepSeconds(started + sinceStart - Time::time()); }
    void tapStart() { world.tap({0, 0}); }
    StartButton& button() { return *game().startButton; }
    std::vector<UIScoreAnimationController*> bubbles() {
        std::vector<UIScoreAnimationController*> out;
        for (auto* b : world.scene().FindObjectsOfType<UIScoreAnimationController>())
            if (b != game().ScoreAnimation.get()) out.push_back(b);
        return out;
    }
    platform::GameObject* bubble() { return callout()->bubbleImage->gameObject(); }
};
} // namespace

TEST(StartButton, AQuickerTapEarnsMoreOnTheTenthLevel) {
    // Fractions are cut, not rounded: 82.5 gives 82 and 27.5 gives 27.
    const int bonus[] = {110, 82, 27, 0}; // 100, 75, 25 and 0 with the factor 1.10
    for (int step = 0; step < 4; ++step) {
        StartWorld w;
        // Aims at the middle of each 1.5 s step, after the first 0.1 s in which taps do not count:
        // 0.85, 2.35, 3.85 and 5.35 s. Frame rounding therefore cannot move the tap into a
        // neighbouring step.
        w.stepTo(0.1f + 1.5f * step + 0.75f);
        EXPECT_EQ(static_cast<int>(w.button().currentColor), step);
        w.tapStart();
        EXPECT_FALSE(w.button().isActive) << step;
        EXPECT_EQ(w.game().CurrentLevelScore(), bonus[step]) << step;
        auto bubbles = w.bubbles();
        ASSERT_EQ(bubbles.size(), bonus[step] > 0 ? 1u : 0u) << step;
        if (bonus[step] > 0) {
            EXPECT_EQ(bubbles[0]->text->text, std::to_string(bonus[step]));
        }
        EXPECT_EQ(w.figure()->GetInteger("EmotionState"), 5) << "the meal start";
        EXPECT_TRUE(w.stepUntil(GameState::SegmentIdle, 1.5f)) << "the meal start's end begins play";
        w.world.stepSeconds(1.5f);
        EXPECT_TRUE(w.bubbles().empty()) << "the bubble goes after 1.4 s";
    }
}

TEST(StartButton, TapsTooEarlyOrTwiceDoNothingAndUntouchedItStartsByItself) {
    {
        StartWorld w;
        w.tapStart(); // within its first 0.1 s
        EXPECT_EQ(w.game().CurrentLevelScore(), 0);
        EXPECT_EQ(w.figure()->GetInteger("EmotionState"), 0);
        w.stepTo(0.5f);
        EXPECT_TRUE(w.button().isActive);
        w.tapStart();
        // The second tap finds the button inactive, so the bonus stays at 110 and is not added
        // twice.
        w.tapStart();
        EXPECT_EQ(w.game().CurrentLevelScore(), 110);
    }
    StartWorld idle;
    // The four steps end at 0.1 + 4 * 1.5 = 6.1 s, so the checks stand 0.05 s on either side.
    idle.stepTo(6.05f);
    EXPECT_TRUE(idle.button().isActive);
    EXPECT_EQ(idle.button().currentColor, StartButton::StepColors::t4);
    idle.stepTo(6.15f);
    EXPECT_FALSE(idle.button().isActive);
    EXPECT_EQ(idle.figure()->GetInteger("EmotionState"), 5);
    EXPECT_EQ(idle.game().CurrentLevelScore(), 0);
}

TEST(StartButton, TheBubbleStaysHidesOrBlinksAwayAsTheLevelSays) {
    {
        // The third level setting decides the bubble's fate: -1 keeps it, 0 hides it after the
        // tap, and 2 makes it blink before it goes.
        StartWorld w(9, -1);
        w.stepTo(0.5f);
        w.tapStart();
        EXPECT_EQ(w.game().CurrentLevelScore(), 0) << "no bonus while the bubble stays";
        w.world.stepSeconds(3);
        EXPECT_TRUE(w.bubble()->activeSelf());
        w.callout()->reshowCallout();
        EXPECT_TRUE(w.bubble()->activeSelf());
    }
    {
        StartWorld w(9, 0);
        w.stepTo(0.5f);
        w.tapStart();
        EXPECT_TRUE(w.callout()->HidePartical->activeSelf());
        EXPECT_FALSE(w.callout()->ShowPartical->activeSelf());
        // The bubble outlives the tap by about half a second: still there after 0.45 s, gone after
        // 0.55 s.
        w.world.stepSeconds(0.45f);
        EXPECT_TRUE(w.bubble()->activeSelf());
        w.world.stepSeconds(0.1f);
        EXPECT_FALSE(w.bubble()->activeSelf());
        w.callout()->reshowCallout();
        EXPECT_FALSE(w.bubble()->activeSelf()) << "only a blinking bubble comes back";
    }
    {
        StartWorld w(9, 2);
        w.stepTo(0.5f);
        w.tapStart();
        float lowest = 1;
        // The alpha is sampled on each of 90 frames, because a single look could fall on a bright
        // moment of the blink.
        for (int i = 0; i < 90; ++i) {
            w.world.step();
            lowest = std::min(lowest, w.callout()->getCanvasGroup()->alpha);
        }
        EXPECT_LE(lowest, 0.21f) << "it blinks";
        EXPECT_TRUE(w.bubble()->activeSelf());
        w.world.stepSeconds(3);
        EXPECT_FALSE(w.bubble()->activeSelf());
        // The alpha is back at 1 although the bubble is hidden, so a later showing does not start
        // half faded.
        EXPECT_FLOAT_EQ(w.callout()->getCanvasGroup()->alpha, 1);
        // The callout booster brings it back for four blinks.
        w.callout()->reshowCallout();
        EXPECT_TRUE(w.bubble()->activeSelf());
        w.world.stepSeconds(2);
        EXPECT_TRUE(w.bubble()->activeSelf());
        w.world.stepSeconds(5);
        EXPECT_FALSE(w.bubble()->activeSelf());
    }
}
