/*
 * Runs the bonus chest inside a LevelPlayWorld: the score it draws, the tap that opens it and the
 * taps that only shake it. Each test overrides some GameplaySettings through ScopedValue, then
 * instantiates the chest and reads its fields directly. The two tests that open it parent it to
 * the world's canvas and step the world once before the first tap. Shaking and fading take world
 * time, so their results are checked only after stepSeconds.
 */
#include "levelplay/LevelPlayWorld.h"
#include "support/ScopedValue.h"

#include "bonus/TreasureChest.h"
#include "content/GameplaySettings.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "scene/BonusPuzzleScene.h"
#include "tutorial/TutorialController.h"

#include <gtest/gtest.h>

using testing_support::ScopedValue;

TEST(TreasureChestTest, TheScoreIsARoundNumberInTheRange) {
    struct Case {
        int min, max;
        int lowest, highest; // the ends the draws keep to
        bool reached;        // and reach, in a narrow range
    };
    // A range of 500 to 509 can only give 500, since each draw loses its last digit. With 495 to
    // 505, draws of 495 to 499 give 490 and the rest give 500.
    const Case cases[] = {
        {500, 1500, 500, 1500, false},
        {500, 509, 500, 500, true},
        {1500, 1500, 1500, 1500, true},
        {495, 505, 490, 500, true}, // rounded down, even below the lowest
    };
    LevelPlayWorld w;
    auto* chest = w.world.scene().Instantiate(BonusPuzzleScene::kChest)->GetComponent<TreasureChest>();
    for (const Case& c : cases) {
        ScopedValue<int> min(GameplaySettings::TreasureChest_ScoreMin, c.min);
        ScopedValue<int> max(GameplaySettings::TreasureChest_ScoreMax, c.max);
        int lowest = 1 << 30, highest = -1;
        for (int i = 0; i < 2000; ++i) {
            const int score = chest->getRandomScore();
            EXPECT_EQ(score % 10, 0) << score;
            lowest = std::min(lowest, score);
            highest = std::max(highest, score);
        }
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        EXPECT_GE(lowest, c.lowest);
        EXPECT_LE(highest, c.highest);
        // The wide range is not held to its ends: 1500 comes only from drawing exactly 1500, which
        // 2000 draws can miss.
        if (c.reached) {
            EXPECT_EQ(lowest, c.lowest);
            EXPECT_EQ(highest, c.highest);
        }
    }
}

TEST(TreasureChestTest, TheFirstTapOpensItScoresOnceAndItFadesAway) {
    // Equal ends leave one possible draw, so the level score can be compared exactly.
    ScopedValue<int> min(GameplaySettings::TreasureChest_ScoreMin, 700);
    ScopedValue<int> max(GameplaySettings::TreasureChest_ScoreMax, 700);
    LevelPlayWorld w;
    platform::GameObject* made = w.world.scene().Instantiate(BonusPuzzleScene::kChest, w.parts.canvas.get());
    // The Ref turns false once the chest is destroyed, which is how the end of the fade is checked
    // below; a plain pointer would be left dangling.
    platform::Ref<TreasureChest> chest(made->GetComponent<TreasureChest>());
    int done = 0;
    chest->onDone = [&done] { ++done; };
    chest->addTutorial();
    w.world.step();
    platform::Ref<platform::GameObject> hand = TutorialController::Instance->tutorialHandImage;
    ASSERT_TRUE(hand);
    EXPECT_TRUE(hand->activeInHierarchy()) << "the hand points at the closed chest";
    EXPECT_TRUE(chest->BoxClose->activeSelf());
    EXPECT_FALSE(chest->BoxOpen->activeSelf());
    // Read while the closed box still shows; the later taps reuse this point, so they land where
    // the first one did.
    const platform::Vec2 at = chest->BoxClose->transform.position().xy();

    w.world.tap(at);
    EXPECT_EQ(chest->clicksHad, 1);
    EXPECT_TRUE(chest->BoxOpen->activeSelf());
    EXPECT_FALSE(chest->BoxClose->activeSelf());
    EXPECT_EQ(w.game().CurrentLevelScore(), 707) << "700 with the first level's factor";
    EXPECT_FALSE(chest->cg->interactable);
    w.world.tap(at);
    w.world.tap(at);
    EXPECT_EQ(chest->clicksHad, 1) << "further taps go nowhere";
    EXPECT_EQ(w.game().CurrentLevelScore(), 707);

    // The delay alone is not enough: the extra time lets the fade finish, after which the chest is
    // gone and onDone has run once.
    w.world.stepSeconds(TreasureChest::kHideDelay + 1.5f);
    EXPECT_FALSE(chest);
    EXPECT_EQ(done, 1);
    ASSERT_TRUE(hand) << "the hand goes home rather than away with the chest";
    EXPECT_FALSE(hand->activeSelf()) << "and hides";
}

TEST(TreasureChestTest, TapsBeforeTheLastOneNeededShakeIt) {
    ScopedValue<int> clicks(GameplaySettings::TreasureChest_ClicksToOpen, 2);
    LevelPlayWorld w;
    platform::GameObject* made = w.world.scene().Instantiate(BonusPuzzleScene::kChest, w.parts.canvas.get());
    auto* chest = made->GetComponent<TreasureChest>();
    w.world.step();
    const platform::Vec3 rest = chest->BoxClose->transform.position();
    chest->onClick();
    EXPECT_TRUE(chest->toShake);
    EXPECT_FALSE(chest->BoxOpen->activeSelf());
    EXPECT_EQ(w.game().CurrentLevelScore(), 0);
    w.world.stepSeconds(0.4f);
    EXPECT_FALSE(chest->toShake);
    // Compared exactly, so the shake has to restore the position and not merely end near it.
    EXPECT_EQ(chest->BoxClose->transform.position().x, rest.x) << "back in its place";
    chest->onClick();
    EXPECT_TRUE(chest->BoxOpen->activeSelf());
    // The score range is not overridden here, so only a lower bound is checked.
    EXPECT_GE(w.game().CurrentLevelScore(), 500);
}
