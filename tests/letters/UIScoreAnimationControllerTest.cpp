/*
 * Plays the score label in its two uses: the controller's own label, which shows a won segment's
 * pending points and stays, and a bubble made from the template, which shows a given amount and
 * then disappears. In both, points wait in the flush amount until the burst and reach the level
 * score there, so the tests step time to either side of it.
 */
#include "letters/MealWorld.h"

#include "letters/UIScoreAnimationController.h"
#include "platform/ui/Label.h"
#include "scene/ScoreBubbleTemplate.h"

#include <gtest/gtest.h>

TEST(UIScoreAnimationController, TheSegmentsLabelShowsThePendingPointsAndAddsThemAtItsBurst) {
    MealWorld w;
    w.play(MealWorld::level(MonsterInputType::Letter,
                            {LevelPlayWorld::segment({"a"}, {LevelPlayWorld::stone("a", "1")})}));
    ASSERT_TRUE(w.startAndSettle());
    w.press(w.letterShowing("a"));
    w.releaseOverMonster();
    ASSERT_TRUE(w.stepUntil(GameState::SegmentWinAnimation, 3));
    const int pending = w.game().AddLevelScoreToFlush();
    EXPECT_GT(pending, 101);
    auto* label = w.game().ScoreAnimation.get();
    EXPECT_EQ(label->text->text, std::to_string(pending));
    EXPECT_TRUE(label->isSegmentAnimation);
    // Stops 0.05 s short of the burst, so that the next 0.1 s crosses it.
    w.world.stepSeconds(ScoreBubbleTemplate::kBurstTime - 0.05f);
    EXPECT_EQ(w.game().CurrentLevelScore(), 0);
    w.world.stepSeconds(0.1f);
    EXPECT_EQ(w.game().CurrentLevelScore(), pending);
    EXPECT_EQ(w.game().AddLevelScoreToFlush(), 0);
    w.world.stepSeconds(1);
    EXPECT_TRUE(w.game().ScoreAnimation) << "the label stays for the next segment";
}

TEST(UIScoreAnimationController, ABubbleShowsItsAmountFlushesWhatIsPendingAndGoes) {
    MealWorld w;
    w.play(MealWorld::level(MonsterInputType::Letter, {LevelPlayWorld::segment({"a"}, {})}));
    w.world.step(2);
    platform::Ref<platform::GameObject> made =
        w.world.scene().Instantiate(ScoreBubbleTemplate::kPath, w.parts.panel.get());
    auto* bubble = made->GetComponent<UIScoreAnimationController>();
    w.game().AddLevelScoreToFlush(50); // 50 with the first level's factor
    // The shown 30 differs from the pending 50, which proves that the burst adds what is pending
    // and not the number on the bubble.
    bubble->Play(30);
    EXPECT_EQ(bubble->text->text, "30");
    EXPECT_FALSE(bubble->isSegmentAnimation);
    w.world.stepSeconds(ScoreBubbleTemplate::kBurstTime + 0.05f);
    EXPECT_EQ(w.game().CurrentLevelScore(), 50);
    w.world.stepSeconds(ScoreBubbleTemplate::kLength);
    EXPECT_FALSE(made) << "gone at its end";
}
