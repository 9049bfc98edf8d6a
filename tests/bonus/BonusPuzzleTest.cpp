/*
 * Plays the bonus puzzle through a simulated level: which segment is given it, how it holds play,
 * how its stones score and fly, and what happens when a template is missing or the level is left
 * early. Most tests step a LevelPlayWorld frame by frame and watch the game's pause flag, its
 * letters and its score. The shared helper brings the game to the second segment of level index 1,
 * where the puzzle opens. Play counts as resumed once the pause flag is down and the segment's
 * single letter has appeared.
 */
#include "levelplay/LevelPlayWorld.h"
#include "support/ScopedValue.h"
#include "support/TestTemplates.h"

#include "bonus/BonusPuzzle.h"
#include "bonus/BonusPuzzleStone.h"
#include "content/GameplaySettings.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "scene/BonusPuzzleScene.h"
#include "services/Common.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using platform::GameObject;
using testing_support::ScopedValue;

namespace {

// Each segment holds exactly one stone, so a letter count of 1 shows that a segment has been
// filled, and 0 that it is still held back.
Level levelOf(int segments) {
    Level level;
    for (int i = 0; i < segments; ++i)
        level.Segments.push_back(LevelPlayWorld::segment({"a"}, {LevelPlayWorld::stone("a", "3")}));
    return level;
}

// Level index 1 loaded and its second segment started, which opens the puzzle; the puzzle releases
// `stones` stones.
BonusPuzzle* openPuzzle(LevelPlayWorld& w, int stones) {
    // Level index 1 gets its puzzle whatever the chance, and with two segments the only candidate
    // is index 1, so neither a seed nor the chance setting needs fixing here.
    w.setLevel(1, levelOf(2));
    w.world.step();
    w.game().LoadLevel(1);
    w.world.step();
    w.game().DestroyLetters(); // as the first segment's end does
    w.game().LoadSegment(1);
    // Looked up with no step in between, so the puzzle has to exist as soon as LoadSegment
    // returns. Null goes back to the caller, which asserts on it.
    auto* puzzle = w.world.scene().FindObjectOfType<BonusPuzzle>();
    if (puzzle) puzzle->MaxStones = stones; // before its first frame, which reads it
    return puzzle;
}

} // namespace

TEST(BonusPuzzleTest, TheSegmentThatGetsThePuzzle) {
    struct Case {
        int levelIndex;
        float chance;
        int segments;
        bool puzzle;
    };
    const Case cases[] = {
        {0, 1.0f, 4, false}, // the first level never, whatever the chance
        {1, 0.0f, 4, true},  // the second level always, whatever the chance
        {6, 0.0f, 4, false}, {6, 1.0f, 4, true}, {6, 1.0f, 2, true},
    };
    for (const Case& c : cases) {
        ScopedValue<float> chance(GameplaySettings::TreasureChest_ChanceToShow, c.chance);
        // Gathers the choice of each seed. Comparing whole sets checks both ways: no forbidden
        // index turns up, and each allowed one does.
        std::set<int> chosen;
        for (uint64_t seed = 1; seed <= 12; ++seed) {
            LevelPlayWorld w(seed);
            w.setLevel(c.levelIndex, levelOf(c.segments));
            w.world.step();
            w.game().LoadLevel(c.levelIndex);
            chosen.insert(w.game().ShowTreasureChestInSegment);
        }
        SCOPED_TRACE("level index " + std::to_string(c.levelIndex) + ", chance " + std::to_string(c.chance));
        if (!c.puzzle) {
            // -1 stands for a level without a puzzle, and no seed may give anything else.
            EXPECT_EQ(chosen, std::set<int>{-1});
            continue;
        }
        // Four segments allow {1, 2, 3}, two segments only {1}.
        std::set<int> every;
        for (int i = 1; i < c.segments; ++i)
            every.insert(i);
        EXPECT_EQ(chosen, every) << "any segment but the first";
    }
}

// The choice starts at index 1 even when the level has only segment 0, so the chosen index is
// never reached and play starts unpaused.
TEST(BonusPuzzleTest, AOneSegmentLevelNeverComesToItsPuzzle) {
    ScopedValue<float> chance(GameplaySettings::TreasureChest_ChanceToShow, 1.0f);
    LevelPlayWorld w;
    w.setLevel(1, levelOf(1));
    w.world.step();
    w.game().LoadLevel(1);
    EXPECT_EQ(w.game().ShowTreasureChestInSegment, 1);
    w.world.step();
    EXPECT_FALSE(w.game().IsPause);
    EXPECT_EQ(w.world.scene().FindObjectOfType<BonusPuzzle>(), nullptr);
    EXPECT_EQ(w.letters().size(), 1u);
}

TEST(BonusPuzzleTest, HoldsPlayWhileItRunsAndTheSegmentGoesOnOnceItIsDone) {
    LevelPlayWorld w;
    BonusPuzzle* puzzle = openPuzzle(w, 12);
    ASSERT_NE(puzzle, nullptr);
    int done = 0;
    // The handler already set is kept and called after counting, because it is what lets the
    // segment go on.
    auto next = puzzle->onDone;
    puzzle->onDone = [&done, next] {
        ++done;
        next();
    };
    // The Ref turns false once the puzzle is destroyed; the raw pointer does not, so it is used
    // only while the Ref is known to hold.
    platform::Ref<BonusPuzzle> open(puzzle);
    EXPECT_TRUE(w.game().IsPause);
    EXPECT_TRUE(w.letters().empty());
    bool heldActionRan = false;
    // Registered during the pause, so it must stay waiting until the puzzle has gone.
    Common::Instance->AddNonPauseAction([&heldActionRan] { heldActionRan = true; });

    // Closed for two seconds, then open and releasing.
    w.world.stepSeconds(1.5f);
    EXPECT_FALSE(puzzle->isStart);
    EXPECT_TRUE(puzzle->CloseBox->activeSelf());
    // Each stone is counted once, by a mark on its object.
    int released = 0;
    // Has to run after every step: stones vanish while others are still being released, so
    // counting the living ones at the end would fall short of 12.
    auto countNew = [&w, &released] {
        for (auto* stone : w.world.scene().FindObjectsOfType<BonusPuzzleStone>())
            if (stone->gameObject()->name != "counted") {
                stone->gameObject()->name = "counted";
                ++released;
            }
    };
    while (open && open->count < 12 && platform::Time::time() < 30) {
        w.world.step();
        countNew();
    }
    ASSERT_TRUE(open);
    EXPECT_TRUE(puzzle->OpenBox->activeSelf());
    EXPECT_FALSE(puzzle->CloseBox->activeSelf());
    EXPECT_TRUE(w.game().IsPause);
    EXPECT_FALSE(heldActionRan) << "what waits for play waits for the puzzle";
    EXPECT_NE(w.game().State(), GameState::SegmentIdle);

    // The loop before stops in the frame where the count reaches 12, so this is the last release
    // to within a frame.
    const float lastRelease = platform::Time::time();
    while (open && platform::Time::time() < lastRelease + 6) {
        w.world.step();
        countNew();
    }
    EXPECT_FALSE(open) << "faded out and gone";
    EXPECT_NEAR(platform::Time::time() - lastRelease, BonusPuzzle::kHideDelay + 1.2f, 0.5f)
        << "a fade of about a second, two seconds after the last stone";
    EXPECT_EQ(done, 1);
    EXPECT_EQ(released, 12) << "exactly the stones it holds";
    EXPECT_FALSE(w.game().IsPause);
    EXPECT_EQ(w.letters().size(), 1u);
    EXPECT_TRUE(w.stepUntil(GameState::SegmentIdle, 3)) << "the segment plays on";
    EXPECT_TRUE(heldActionRan);
}

TEST(BonusPuzzleTest, ATappedStoneScoresOnceWithTheLevelFactorAndGoes) {
    LevelPlayWorld w;
    BonusPuzzle* puzzle = openPuzzle(w, 1);
    ASSERT_NE(puzzle, nullptr);
    platform::Ref<BonusPuzzleStone> stone;
    while (!stone && platform::Time::time() < 10) {
        w.world.step();
        stone = w.world.scene().FindObjectOfType<BonusPuzzleStone>();
    }
    ASSERT_TRUE(stone);
    const int before = w.game().CurrentLevelScore();
    w.world.tap(stone->transform().position().xy());
    w.world.step(2);
    // The tapped stone must outlive these two frames, since its fields are read next and it is
    // tapped again before it goes.
    ASSERT_TRUE(stone);
    EXPECT_TRUE(stone->isClicked);
    EXPECT_EQ(stone->ScoreForBubble, 51) << "50 on level index 1, times 1.02";
    EXPECT_EQ(w.game().CurrentLevelScore() - before, 51) << "added at once";
    EXPECT_EQ(stone->gameObject()->children().size(), 1u) << "the sparkle";
    int bubbles = 0;
    for (const auto& beside : stone->gameObject()->parent()->children())
        bubbles += beside->name == "ScoreAnimation";
    EXPECT_EQ(bubbles, 1) << "the points beside it, to outlast it";
    w.world.tap(stone->transform().position().xy());
    w.world.step(2);
    EXPECT_EQ(w.game().CurrentLevelScore() - before, 51) << "a second tap scores nothing";
    w.world.stepSeconds(0.4f);
    EXPECT_FALSE(stone) << "gone a moment after the tap";
}

TEST(BonusPuzzleTest, AnUntappedStoneFliesUpAndVanishesAtTheTop) {
    LevelPlayWorld w;
    GameObject* made = w.world.scene().Instantiate(BonusPuzzleScene::kStone, w.game().BonusGameHolder.get());
    ASSERT_NE(made, nullptr);
    platform::Ref<BonusPuzzleStone> stone(made->GetComponent<BonusPuzzleStone>());
    int destroyed = 0;
    stone->OnDestroy = [&destroyed](BonusPuzzleStone*) { ++destroyed; };
    w.world.step();
    // Copied, because the stone is gone by the time the height is compared with it.
    const platform::Vec2 target = stone->target;
    EXPECT_LE(std::abs(target.x), BonusPuzzleStone::kTargetHalfWidth);
    EXPECT_EQ(target.y, BonusPuzzleStone::kTargetY);
    float highest = made->transform.localPosition.y;
    while (stone && platform::Time::time() < 10) {
        EXPECT_GE(stone->transform().localPosition.y, highest) << "always upwards";
        highest = stone->transform().localPosition.y;
        w.world.step();
    }
    EXPECT_FALSE(stone);
    // The height is read before each step, so the last one seen may lag by one frame's travel,
    // speed / 60, on top of the 2 units short of the target at which a stone may vanish.
    EXPECT_GE(highest, target.y - 2 - BonusPuzzleScene::kStoneSpeed / 60);
    EXPECT_EQ(destroyed, 1);
}

TEST(BonusPuzzleTest, AMissingPartIsLoggedAndTheSegmentGoesOn) {
    testing_support::TestTemplates templates;
    templates.add("Test/NotAPuzzle", [](GameObject&) {});
    templates.add("Test/PuzzleWithoutStones", [](GameObject& root) {
        root.AddComponent<platform::CanvasGroup>();
        root.AddComponent<BonusPuzzle>()->Stone = "Test/NoSuchStone";
    });
    struct Case {
        std::string puzzle;
        std::string logged;
        float seconds; // until the segment goes on
    };
    // The first two fail while the segment loads, so no time is needed. The third opens a real
    // puzzle that finds no stone to release and must still run its course, hence six seconds.
    const Case cases[] = {
        {"Test/NoSuchPuzzle", "Template is missing - 'Test/NoSuchPuzzle'", 0},
        {"Test/NotAPuzzle", "Template has no bonus puzzle - 'Test/NotAPuzzle'", 0},
        {"Test/PuzzleWithoutStones", "Template is missing - 'Test/NoSuchStone'", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.puzzle);
        LevelPlayWorld w;
        w.game().bonusPuzzlePrefabs = c.puzzle;
        w.setLevel(1, levelOf(2));
        w.world.step();
        w.game().LoadLevel(1);
        w.world.step();
        w.game().DestroyLetters();
        w.game().LoadSegment(1);
        w.world.stepSeconds(c.seconds);
        EXPECT_TRUE(w.world.logged(c.logged));
        EXPECT_FALSE(w.game().IsPause);
        EXPECT_EQ(w.letters().size(), 1u);
    }
}

TEST(BonusPuzzleTest, ALevelLeftWhileItsPuzzleIsOpenDoesNotHoldTheNextOne) {
    LevelPlayWorld w;
    // Set beforehand because the helper only fills level index 1. Index 0 never gets a puzzle of
    // its own, so one found after the switch could only be left over.
    w.setLevel(0, levelOf(2));
    ASSERT_NE(openPuzzle(w, 5), nullptr);
    ASSERT_TRUE(w.game().IsPause);
    w.game().LoadLevel(0);
    w.world.step(2);
    EXPECT_EQ(w.world.scene().FindObjectOfType<BonusPuzzle>(), nullptr);
    EXPECT_FALSE(w.game().IsPause);
    EXPECT_EQ(w.game().CurrentSegmentIndex(), 0) << "the first segment loads";
    EXPECT_EQ(w.letters().size(), 1u);
}
