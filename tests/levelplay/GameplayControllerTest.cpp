/*
 * Plays levels on a headless engine and checks the states, scores, stars, markers and reported
 * actions that come out. Most tests put a Level into a slot with setLevel, step the world, call
 * LoadLevel and let stepUntil run frames up to SegmentIdle. From there a fed stone, a loss or the
 * countdown leads through the win or lose animation to EndSegment, and on to the next segment or
 * the level's end. Slot 0 is the first level, so its score factor is 1.01 and its actions end in
 * 1.
 */
#include "levelplay/LevelPlayWorld.h"
#include "support/TestTemplates.h"

#include "bonus/BonusPuzzle.h"
#include "levelplay/UISegmentsDisplay.h"

#include "content/GameplaySettings.h"
#include "monsters/Monster.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/PauseMaker.h"
#include "services/Timer.h"

#include <gtest/gtest.h>

using platform::GameObject;
using platform::Time;
using LS = LetterController::LetterState;

namespace {

// The first segment passes no time and so runs on the level's 3 seconds; the second brings its own
// 2.
Level twoSegmentLevel() {
    Level level;
    level.SegmentTime = 3;
    level.Segments.push_back(
        LevelPlayWorld::segment({"a"}, {LevelPlayWorld::stone("a", "1"), LevelPlayWorld::stone("b", "2")}));
    level.Segments.push_back(LevelPlayWorld::segment({"c"}, {LevelPlayWorld::stone("c", "5")}, 2));
    return level;
}

} // namespace

TEST(GameplayControllerTest, LevelRunsThroughEverySegmentToItsEndUnderTheCountdown) {
    LevelPlayWorld w;
    w.setLevel(0, twoSegmentLevel());
    w.world.step();
    w.game().setCurrentMonster(std::make_shared<Monster>());
    // LoadLevel only prepares the level: the index stays at -1 until the following frames load the
    // first segment.
    w.game().LoadLevel(0);
    EXPECT_EQ(w.game().State(), GameState::LoadLevel);
    EXPECT_EQ(w.game().CurrentSegmentIndex(), -1);
    ASSERT_TRUE(w.game().LevelBackground);
    EXPECT_EQ(w.game().LevelBackground->name, "LevelBackground");
    EXPECT_NEAR(w.game().LauncherPoint.y, -290, 1) << "the launcher hole of the background";

    ASSERT_TRUE(w.stepUntil(GameState::SegmentIdle, 2));
    EXPECT_EQ(w.game().CurrentSegmentIndex(), 0);
    EXPECT_EQ(w.letters().size(), 2u);
    GameObject* spawn = w.game().LettersLocations[0].get();
    EXPECT_FALSE(spawn->GetComponent<platform::Image>()->enabled()) << "placement aids are hidden in play";
    EXPECT_EQ(spawn->FindChild("Id"), nullptr);
    EXPECT_FLOAT_EQ(w.game().segmentTime, 3) << "the level's time when the segment gives none";

    // Nobody plays: the first segment runs out and is lost, then the second.
    ASSERT_TRUE(w.stepUntil(GameState::SegmentLoseAnimation, 4));
    // The counter counts up from the segment's start, so it stops at or just past 3; the 0.05 of
    // slack is for the last frame's overshoot.
    EXPECT_GE(w.game().CountdownCounter(), 3.f);
    EXPECT_LT(w.game().CountdownCounter(), 3.05f);
    ASSERT_TRUE(w.stepUntil(GameState::EndSegment, 2));
    // stepUntil returns at once when the state already holds. Without this wait for SegmentIdle,
    // the next wait for EndSegment could be met by the end of the first segment.
    ASSERT_TRUE(w.stepUntil(GameState::SegmentIdle, 2));
    EXPECT_EQ(w.game().CurrentSegmentIndex(), 1);
    EXPECT_FLOAT_EQ(w.game().segmentTime, 2);
    ASSERT_TRUE(w.stepUntil(GameState::EndSegment, 5));
    w.world.step(5);
    EXPECT_EQ(w.game().State(), GameState::EndSegment) << "no stars: the level stays in EndSegment";
    EXPECT_TRUE(w.levelEndPopupOpen());
    EXPECT_TRUE(w.letters().empty());
    EXPECT_EQ(UserInfo::Instance->GetLevelStars(0), 0);
    EXPECT_EQ(w.actions(),
              (std::vector<std::string>{"SegmentStart_Level_1", "SegmentFail_Level_1", "SegmentStart_Level_1",
                                        "SegmentFail_Level_1", "LevelFail_1"}));
    EXPECT_EQ(platform::AnalyticsClient::instance().screen(), "Level 1 Fail - Profile: -1")
        << "the level end reports the lost level";
}

TEST(GameplayControllerTest, StarsFollowTheSuccessfulSegments) {
    struct Case {
        int successes;
        bool allowMax;
        int stars;
    };
    // One success earns nothing, two earn one star, three or four earn two, and five earn three.
    // With AllowMaxStars off, five successes give 2 instead of 3.
    for (Case c : {Case{0, true, 0},
                   {1, true, 0},
                   {2, true, 1},
                   {3, true, 2},
                   {4, true, 2},
                   {5, true, 3},
                   {5, false, 2}}) {
        GameplayController::GameplayPositionStruct p;
        for (int i = 0; i < c.successes; ++i)
            p.SucsessSegments[static_cast<size_t>(i)] = true;
        p.AllowMaxStars = c.allowMax;
        EXPECT_EQ(p.LevelStars(), c.stars) << c.successes << " successes, max allowed " << c.allowMax;
    }
}

TEST(GameplayControllerTest, SoundLetterWinOnTheFirstLevelWithTimeLeft) {
    LevelPlayWorld w;
    Level level;
    level.monsterInputType = MonsterInputType::SoundLetter;
    level.Segments.push_back(LevelPlayWorld::segment({"a"}, {LevelPlayWorld::stone("b", "1")}, 10));
    level.Segments.push_back(LevelPlayWorld::segment({"a"}, {}, 10));
    w.setLevel(0, level);
    w.world.step();
    w.game().LoadLevel(0);
    ASSERT_TRUE(w.stepUntil(GameState::SegmentIdle, 2));
    // The counter is the time used, so 4.7 of the 10 seconds remain and 4 whole ones count, at 10
    // points each: 340 x 1.01 = 343.4, cut to 343. Called without an argument,
    // AddLevelScoreToFlush reads the pending points and adds none.
    w.game().CountdownCounter(5.3f);
    w.game().SegmentWin();
    EXPECT_EQ(w.game().AddLevelScoreToFlush(), 343) << "(300 + 10 x 4) x 1.01, truncated";
    EXPECT_EQ(w.game().CurrentLevelScore(), 0) << "the points wait for the score animation's burst";
    EXPECT_EQ(w.game().State(), GameState::SegmentWinAnimation);
    w.world.stepSeconds(0.6f);
    EXPECT_EQ(w.game().CurrentLevelScore(), 343);
    EXPECT_EQ(w.game().AddLevelScoreToFlush(), 0);
    // The shown score counts up by 10 a frame and settles on the exact score.
    auto& shown = w.game().LevelScoreText->text;
    // Resetting the text gives the count a known start, whatever earlier frames have shown. From 0
    // it reaches 340 after 34 frames, the 35th goes past to 350 and the 36th corrects it to 343.
    w.game().LevelScoreText->text = "0";
    w.world.step();
    EXPECT_EQ(shown, "10");
    w.world.step(33);
    EXPECT_EQ(shown, "340");
    w.world.step();
    EXPECT_EQ(shown, "350") << "one frame may pass the score";
    w.world.step();
    EXPECT_EQ(shown, "343");
}

TEST(GameplayControllerTest, ScoreArithmeticUsesTheLevelFactor) {
    LevelPlayWorld w;
    Level level;
    level.Segments.push_back(LevelPlayWorld::segment({"a"}, {}));
    w.setLevel(2, level);
    w.world.step();
    w.game().LoadLevel(2);
    // With true the points are multiplied by the level's factor, 1.03 for slot 2, and truncated in
    // each call; with false they go in unchanged. The sum is 10 + 103 + 100 = 213. The pending
    // points below get the factor too, 2 x 103 = 206, and the flush brings the score to 419.
    EXPECT_EQ(w.game().IncreaseLevelScore(10, true), 10) << "10.3 truncated";
    EXPECT_EQ(w.game().IncreaseLevelScore(100, true), 103);
    EXPECT_EQ(w.game().IncreaseLevelScore(100, false), 100);
    EXPECT_EQ(w.game().CurrentLevelScore(), 213);
    w.game().AddLevelScoreToFlush(100);
    w.game().AddLevelScoreToFlush(100);
    EXPECT_EQ(w.game().AddLevelScoreToFlush(), 206) << "it accumulates";
    w.game().FlushLevelScore();
    EXPECT_EQ(w.game().CurrentLevelScore(), 419);
}

TEST(GameplayControllerTest, SegmentTimeComesFromTheSegmentThenTheLevelThenTheDefault) {
    struct Case {
        float segment, level, expected;
    };
    // Zero means not set, for segment and level alike, and passes the choice on: 5 wins over 8, 0
    // falls back to 8, and two zeros end at the default of 10 seconds.
    for (Case c : {Case{5, 8, 5}, {0, 8, 8}, {0, 0, 10}}) {
        LevelPlayWorld w;
        Level level;
        level.SegmentTime = c.level;
        level.Segments.push_back(LevelPlayWorld::segment({"a"}, {}, c.segment));
        w.setLevel(0, level);
        w.world.step();
        w.game().LoadLevel(0);
        w.world.step();
        EXPECT_FLOAT_EQ(w.game().segmentTime, c.expected) << c.segment << " / " << c.level;
    }
}

TEST(GameplayControllerTest, TimeRunningOutAfterARightLetterWinsWithoutTimePoints) {
    LevelPlayWorld w;
    Level level;
    level.Segments.push_back(LevelPlayWorld::segment({"a"}, {}, 2));
    level.Segments.push_back(LevelPlayWorld::segment({"a"}, {}, 2));
    w.setLevel(0, level);
    w.world.step();
    w.game().LoadLevel(0);
    ASSERT_TRUE(w.stepUntil(GameState::SegmentIdle, 2));
    // The flag and CheckIfSegmentWin imitate a right letter eaten while play goes on. With the
    // state back at SegmentIdle the countdown runs to the 2-second limit, where the flag turns the
    // timeout into a win.
    w.game().isSegmentComplete = true; // the monster ate a right letter
    w.game().CheckIfSegmentWin(nullptr);
    w.game().SetState(GameState::SegmentIdle); // the stand-in monster goes back to idle, play goes on
    const int flushedBefore = w.game().AddLevelScoreToFlush();
    ASSERT_TRUE(w.stepUntil(GameState::SegmentWinAnimation, 3));
    // A win by timeout costs the third star: with AllowMaxStars off, LevelStars gives 2 even for
    // five successes.
    EXPECT_FALSE(w.game().position().AllowMaxStars);
    EXPECT_TRUE(w.game().position().SucsessSegments[0]);
    // The score animation may already have moved the points from pending to current, so both are
    // added up and the total is the same either way: 100 x 1.01 = 101.
    EXPECT_EQ(w.game().AddLevelScoreToFlush() + w.game().CurrentLevelScore() - flushedBefore, 101)
        << "only the success points of a Letter segment, times 1.01";
    ASSERT_TRUE(w.stepUntil(GameState::EndSegment, 3));
    EXPECT_EQ(w.actions()[1], "SegmentSuccess_Level_1");
}

TEST(GameplayControllerTest, PausingPopupsAndTheBonusPuzzleHoldStateChanges) {
    LevelPlayWorld w;
    auto& game = w.game();
    GameObject* popup = w.world.scene().createObject("Popup");
    popup->SetActive(false);
    popup->AddComponent<PauseMaker>();
    popup->SetActive(true);
    EXPECT_TRUE(game.IsPausePopup());
    game.SetState(GameState::SegmentIdle);
    EXPECT_EQ(game.State(), GameState::None) << "lost while the popup is open";
    // An open popup refuses LoadSegment too, whereas IsPause further down lets it through and
    // holds back SegmentIdle and CollectLetters. The state is still None after both popups have
    // closed, so a refused change is dropped and not kept for later.
    game.SetState(GameState::LoadSegment);
    EXPECT_EQ(game.PreviousState(), GameState::None);
    // A second pausing popup closing clears the flag even though the first is still open.
    GameObject* other = w.world.scene().createObject("Other");
    other->AddComponent<PauseMaker>();
    other->SetActive(false);
    EXPECT_FALSE(game.IsPausePopup());
    popup->SetActive(false);

    game.IsPause = true;
    for (GameState refused : {GameState::SegmentIdle, GameState::CollectLetters}) {
        game.SetState(refused);
        EXPECT_EQ(game.State(), GameState::None);
    }
    game.SetState(GameState::LoadSegment);
    EXPECT_EQ(game.State(), GameState::LoadSegment);
}

// The stones and timers reach level play through its host; a destroyed controller is no host at all.
TEST(GameplayControllerTest, IsThePlayHostUntilItIsDestroyed) {
    LevelPlayWorld w;
    ASSERT_EQ(PlayHost::current(), static_cast<PlayHost*>(&w.game()));
    // The controller has to withdraw as host when it is destroyed, or current() would hand out a
    // stale pointer. From here on w.game() must not be called, as it dereferences that controller.
    w.world.scene().Destroy(w.game().gameObject());
    w.world.step();
    EXPECT_EQ(PlayHost::current(), nullptr);
    w.world.step(); // the timer and the action queue go on without a host
}

TEST(GameplayControllerTest, BonusPuzzleNeverOnTheFirstLevelAlwaysOnTheSecondButNotInItsFirstSegment) {
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        LevelPlayWorld w(seed);
        Level level;
        for (int i = 0; i < 4; ++i)
            level.Segments.push_back(LevelPlayWorld::segment({"a"}, {}));
        w.setLevel(0, level);
        w.setLevel(1, level);
        w.world.step();
        w.game().LoadLevel(0);
        // -1 stands for no puzzle. On the second level, four segments leave the indices 1 to 3, as
        // the first segment is excluded.
        EXPECT_EQ(w.game().ShowTreasureChestInSegment, -1);
        w.game().LoadLevel(1);
        EXPECT_GE(w.game().ShowTreasureChestInSegment, 1);
        EXPECT_LE(w.game().ShowTreasureChestInSegment, 3);
    }
}

TEST(GameplayControllerTest, BonusPuzzleHoldsTheSegmentUntilItIsDone) {
    testing_support::TestTemplates templates;
    templates.add("Test/BonusPuzzle", [](GameObject& root) { root.AddComponent<BonusPuzzle>(); });
    LevelPlayWorld w;
    Level level;
    level.Segments.push_back(LevelPlayWorld::segment({"a"}, {}));
    level.Segments.push_back(LevelPlayWorld::segment({"a"}, {LevelPlayWorld::stone("a", "3")}));
    w.setLevel(1, level);
    w.game().bonusPuzzlePrefabs = "Test/BonusPuzzle";
    w.world.step();
    w.game().LoadLevel(1);
    // The second level always gets a puzzle, and with two segments index 1 is the only place for
    // it, so the check can be exact.
    ASSERT_EQ(w.game().ShowTreasureChestInSegment, 1);
    w.world.step();
    // Jumps to the puzzle's segment without playing the first. LoadSegment raises IsPause and
    // holds back the stones, and as SetState refuses SegmentIdle under IsPause, the ten frames
    // below cannot start play. Calling onDone lifts the pause and places the stone before another
    // frame runs.
    w.game().LoadSegment(1);
    EXPECT_TRUE(w.game().IsPause);
    EXPECT_TRUE(w.letters().empty());
    w.world.step(10);
    EXPECT_NE(w.game().State(), GameState::SegmentIdle);
    auto* puzzle = w.world.scene().FindObjectOfType<BonusPuzzle>();
    ASSERT_NE(puzzle, nullptr);
    puzzle->onDone();
    EXPECT_FALSE(w.game().IsPause);
    EXPECT_EQ(w.letters().size(), 1u);
    EXPECT_TRUE(w.stepUntil(GameState::SegmentIdle, 2)) << "the start button and the meal start";
}

TEST(GameplayControllerTest, ReloadingALevelStartsOverAndALoadedSegmentIsNotLoadedTwice) {
    LevelPlayWorld w;
    Level level = twoSegmentLevel();
    // With shuffling on, the reload may bring either segment to index 0, with two stones or one.
    // The last check therefore compares with CurrentSegment and not with a fixed number.
    level.shuffleSegment = true;
    w.setLevel(0, level);
    w.world.step();
    w.game().LoadLevel(0);
    ASSERT_TRUE(w.stepUntil(GameState::SegmentIdle, 2));
    w.game().IncreaseLevelScore(50, false);
    const size_t stones = w.letters().size();
    w.game().LoadSegment(0);
    EXPECT_EQ(w.letters().size(), stones);
    EXPECT_EQ(w.game().State(), GameState::SegmentIdle);

    w.game().LoadLevel(0);
    w.world.step();
    EXPECT_EQ(w.game().CurrentSegmentIndex(), 0);
    EXPECT_EQ(w.game().CurrentLevelScore(), 0);
    EXPECT_EQ(w.letters().size(), w.game().CurrentSegment()->Stones.size()) << "the old stones are gone";
}

TEST(GameplayControllerTest, EndSegmentScheduledTwiceRunsOnce) {
    LevelPlayWorld w;
    w.setLevel(0, twoSegmentLevel());
    w.world.step();
    w.game().LoadLevel(0);
    ASSERT_TRUE(w.stepUntil(GameState::SegmentIdle, 2));
    w.game().ShowSegmentLoseAnimation();
    // Each call schedules an EndSegment; if both ran, the lost segment could be reported twice or
    // the next one skipped.
    w.game().OnEatAnimationEnd();
    w.game().OnEatAnimationEnd();
    w.world.stepSeconds(0.7f);
    EXPECT_EQ(w.game().CurrentSegmentIndex(), 1);
    // Gives a late second run time to show itself. The 1.2 seconds in all stay below the second
    // segment's own 2, which matters because its timeout would report the same name: the number in
    // the action is the level's, not the segment's.
    w.world.stepSeconds(0.5f);
    auto actions = w.actions();
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "SegmentFail_Level_1"), 1);
}

TEST(GameplayControllerTest, StonesAreFedToTheMonsterAndTheLastRightOneWinsTheLevel) {
    LevelPlayWorld w;
    Level level;
    // Three stars take five successes, and each segment holds just its one required stone, so a
    // single feeding wins it.
    for (int i = 0; i < 5; ++i)
        level.Segments.push_back(
            LevelPlayWorld::segment({"a"}, {LevelPlayWorld::stone("a", std::to_string(i))}, 5));
    w.setLevel(0, level);
    w.world.step();
    w.game().setCurrentMonster(std::make_shared<Monster>());
    w.game().LoadLevel(0);
    for (int s = 0; s < 5; ++s) {
        ASSERT_TRUE(w.stepUntil(GameState::SegmentIdle, 3)) << s;
        LetterController* a = w.letterShowing("a");
        ASSERT_NE(a, nullptr);
        w.world.stepSeconds(1.5f); // shown, flown in and touchable
        ASSERT_TRUE(a->isActive);
        a->Select();
        ASSERT_EQ(a->State(), LS::Selected);
        w.game().CollectLettersToMonster(nullptr);
        EXPECT_EQ(w.game().State(), GameState::CollectLetters);
        ASSERT_TRUE(w.stepUntil(GameState::SegmentWinAnimation, 2)) << s;
        // With stars earned, the last win leads to LevelWinAnimation instead of EndSegment, where
        // a level without stars stays.
        ASSERT_TRUE(w.stepUntil(s < 4 ? GameState::EndSegment : GameState::LevelWinAnimation, 3)) << s;
    }
    EXPECT_EQ(w.game().CurrentLevelStars(), 3);
    EXPECT_EQ(UserInfo::Instance->GetLevelStars(0), 3);
    EXPECT_TRUE(w.world.store().HasKey(
        UserInfo::getPrefsKey(UserInfo::Keys::MonsterLastUsed,
                              std::to_string(static_cast<int>(w.game().CurrentMonster()->MonsterType)))))
        << "the monster heard of the level's end";
    w.world.stepSeconds(1.1f);
    EXPECT_TRUE(w.levelEndPopupOpen());
    // Five success scores of 101 make 505; each segment was won with time left, so time points
    // come on top.
    EXPECT_GT(w.game().CurrentLevelScore(), 5 * 101);
}

TEST(GameplayControllerTest, EachEndedSegmentsMarkerShowsWhetherItWasWonOrLost) {
    LevelPlayWorld w;
    Level level;
    for (int i = 0; i < 3; ++i)
        level.Segments.push_back(
            LevelPlayWorld::segment({"a"}, {LevelPlayWorld::stone("a", std::to_string(i))}, 2));
    w.setLevel(0, level);
    w.world.step();
    w.game().setCurrentMonster(std::make_shared<Monster>());
    w.game().LoadLevel(0);
    auto marker = [&](int i) {
        return w.game()
            .SegmentsDisplay->gameObject()
            ->child(size_t(i))
            ->GetComponent<platform::Image>()
            ->sprite;
    };
    // The first is fed its stone, the second spits a wrong one out, the third runs out of time.
    ASSERT_TRUE(w.stepUntil(GameState::SegmentIdle, 3));
    w.world.stepSeconds(1.5f);
    w.letterShowing("a")->Select();
    w.game().CollectLettersToMonster(nullptr);
    ASSERT_TRUE(w.stepUntil(GameState::EndSegment, 4));
    EXPECT_EQ(marker(0), "Sprites/UI/segment_full");
    EXPECT_EQ(marker(1), "Sprites/UI/segment_empty");
    ASSERT_TRUE(w.stepUntil(GameState::SegmentIdle, 3));
    // The test plays the monster's part here: OnEatAnimationEnd is the call that schedules
    // EndSegment after the loss.
    w.game().SegmentLose();
    w.game().OnEatAnimationEnd(); // the monster has spat the stone out
    ASSERT_TRUE(w.stepUntil(GameState::EndSegment, 3));
    EXPECT_EQ(marker(1), "Sprites/UI/segment_lost");
    ASSERT_TRUE(w.stepUntil(GameState::SegmentIdle, 3));
    // Nobody feeds the third stone, so its 2 seconds run out within the 4 allowed. One success in
    // three earns no star, and the level rests in EndSegment.
    ASSERT_TRUE(w.stepUntil(GameState::EndSegment, 4));
    EXPECT_EQ(marker(2), "Sprites/UI/segment_lost");
    EXPECT_EQ(marker(0), "Sprites/UI/segment_full");
}

TEST(GameplayControllerTest, TheTickWheelsAreFlowersThatTakeNoTapAndTurnWithTheCountdown) {
    LevelPlayWorld w;
    Level level;
    level.Segments.push_back(LevelPlayWorld::segment({"a"}, {LevelPlayWorld::stone("a", "1")}, 10));
    w.setLevel(0, level);
    w.world.step();
    w.game().LoadLevel(0);
    GameObject* wheels[] = {w.game().timerTicks1.get(), w.game().timerTicks2.get()};
    for (GameObject* wheel : wheels) {
        ASSERT_TRUE(wheel);
        EXPECT_FALSE(wheel->GetComponent<platform::Button>()) << wheel->name;
        auto* picture = wheel->GetComponent<platform::Image>();
        ASSERT_TRUE(picture);
        EXPECT_FALSE(picture->raycastTarget) << wheel->name << ": a tap goes through to the playground";
        EXPECT_EQ(picture->sprite.find("gear"), std::string::npos) << "a gear is the settings button";
    }
    ASSERT_TRUE(w.stepUntil(GameState::SegmentIdle, 3));
    // The wheels may have turned before this point, so only differences are compared. The
    // 10-second segment keeps the countdown from ending during the frames counted here.
    const float turned1 = wheels[0]->transform.localEulerAngles.z,
                turned2 = wheels[1]->transform.localEulerAngles.z;
    w.world.step(10);
    // Each step of the countdown turns the first wheel back a degree and the second two.
    EXPECT_FLOAT_EQ(wheels[0]->transform.localEulerAngles.z - turned1, -10);
    EXPECT_FLOAT_EQ(wheels[1]->transform.localEulerAngles.z - turned2, -20);
    // While the time is frozen, the bar and its wheels stand still.
    w.game().isFreezeTimer = true;
    w.world.step(10);
    EXPECT_FLOAT_EQ(wheels[1]->transform.localEulerAngles.z - turned2, -20);
}

TEST(GameplayControllerTest, TheFingerDragsAStoneAndReleasingOverTheMonsterFeedsIt) {
    LevelPlayWorld w;
    Level level;
    level.Segments.push_back(LevelPlayWorld::segment(
        {"a"}, {LevelPlayWorld::stone("a", "5"), LevelPlayWorld::stone("b", "6")}, 10));
    level.Segments.push_back(LevelPlayWorld::segment({"a"}, {}, 10));
    w.setLevel(0, level);
    w.world.step();
    w.game().LoadLevel(0);
    ASSERT_TRUE(w.stepUntil(GameState::SegmentIdle, 2));
    // Single stones start at the launcher, so a press at a spawn point finds them only after they
    // have flown in.
    w.world.stepSeconds(1.5f);
    LetterController* b = w.letterShowing("b");
    const platform::Vec2 home = GamePanelScene::spawnPoint(6);

    // Pressed, dragged away and let go elsewhere: it goes back.
    w.world.press(home);
    w.world.step();
    EXPECT_EQ(b->State(), LS::Selected);
    w.world.move({300, -300});
    w.world.step();
    EXPECT_NEAR(b->transform().position().x, 300, 1) << "it follows the finger";
    w.world.release({300, -300});
    w.world.step();
    EXPECT_EQ(b->State(), LS::Idle);
    // One frame after the release the stone is exactly on its spawn point again: it jumps back and
    // does not fly.
    EXPECT_EQ(b->transform().position().xy(), home);

    // Pressed and let go over the monster: it flies into the mouth and wins the segment.
    w.world.press(GamePanelScene::spawnPoint(5));
    w.world.step();
    w.world.move(GamePanelScene::kMonsterPosition);
    w.world.step();
    w.world.release(GamePanelScene::kMonsterPosition);
    w.world.step();
    // The release alone starts the feeding, without the CollectLettersToMonster call of the tests
    // above. Stone b can stay, since a is the only required letter.
    EXPECT_NE(w.game().State(), GameState::SegmentIdle);
    EXPECT_TRUE(w.stepUntil(GameState::SegmentWinAnimation, 2));
    EXPECT_EQ(w.letterShowing("a"), nullptr) << "eaten";
}
