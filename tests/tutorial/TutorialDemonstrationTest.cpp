// The hand in level play: which levels it demonstrates, the ghost stones it carries into the mouth,
// and what ends it.
#include "letters/MealWorld.h"

#include "content/GameplaySettings.h"
#include "content/TutorialSettings.h"
#include "platform/ui/CanvasGroup.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialController.h"

#include <functional>
#include <gtest/gtest.h>

using K = MonsterInputType;
using TS = TutorialController::TutorialState;
using testing_support::ScopedValue;

namespace {
// Dereferences Instance without a check, so call it only while a MealWorld is alive. Reading it
// afresh on each call matters in the tests that build a new world per loop pass.
TutorialController& tutorial() {
    return *TutorialController::Instance;
}
platform::GameObject& hand() {
    return *tutorial().tutorialHandImage;
}
// Waits in game time, not in a count of frames. The condition is tested before the first step, so
// one that already holds costs no frame, and once more at the end, so one met on the very last
// frame still counts. It can therefore run twice on the same frame and must not change anything.
bool stepUntil(MealWorld& w, const std::function<bool()>& done, float seconds) {
    const float until = platform::Time::time() + seconds;
    while (!done() && platform::Time::time() < until)
        w.world.step();
    return done();
}
// The run's ghosts are all made once the first of them is marked as the hand's.
bool ghostsMade() {
    Tutorial* run = tutorial().currentTutorial.get();
    // There may be no run at all, so the pointer is checked before firstLetter is read.
    return run && static_cast<bool>(run->firstLetter);
}
float alpha(LetterController* ghost) {
    return ghost->getCanvasGroup()->alpha;
}
// Each segment asks for its whole list but puts only the list's first entry in play, so neither
// list may be empty: front() of an empty vector is undefined. With {"a"} and {"b"}, one stone is
// enough to answer each segment.
Level twoSegments(K kind, std::vector<std::string> first, std::vector<std::string> second) {
    return MealWorld::level(kind,
                            {LevelPlayWorld::segment(first, {LevelPlayWorld::stone(first.front(), "1")}),
                             LevelPlayWorld::segment(second, {LevelPlayWorld::stone(second.front(), "1")})},
                            30);
}
} // namespace

TEST(TutorialDemonstration, StartsHalfASecondIntoTheFirstSegmentOfATutorialLevel) {
    // With the numbers 3 and 5 set, levels 0, 3, 5 and 9 show the hand and level 4 does not. The
    // last row plays level 5 again but with the Word number at 0, so nothing matches it any more;
    // level 0 shows the hand in its own right, not through that 0.
    const struct {
        int letterInWord, word, level;
        bool shows;
        const char* why;
    } cases[] = {
        {3, 5, 0, true, "the first level"},
        {3, 5, 3, true, "the first LetterInWord level"},
        {3, 5, 5, true, "the first Word level"},
        {3, 5, 9, true, "the swipe level, of no kind of its own"},
        {3, 5, 4, false, "none of them"},
        {3, 0, 5, false, "no Word level was found: its number stays 0"},
    };
    for (const auto& c : cases) {
        // Both settings are in place before the world is built and, being declared first, outlive
        // it, since locals are destroyed in reverse order.
        ScopedValue<int> letterInWord{TutorialSettings::TutorialLetterInWordLevel, c.letterInWord};
        ScopedValue<int> word{TutorialSettings::TutorialWordLevel, c.word};
        MealWorld w;
        w.play(twoSegments(K::Letter, {"a"}, {"b"}), c.level);
        // The two waits bracket the half second: 0.4 s is still too early, and 0.4 + 0.2 = 0.6 s
        // is past it.
        w.world.stepSeconds(0.4f);
        EXPECT_EQ(tutorial().getState(), TS::Inactive) << c.why << ": not before half a second";
        w.world.stepSeconds(0.2f);
        // Compared with Inactive rather than with one running state, because a run that has
        // started may be Pointing or InGame.
        EXPECT_EQ(tutorial().getState() != TS::Inactive, c.shows) << c.why;
        EXPECT_EQ(hand().activeSelf(), c.shows) << c.why;
    }
}

TEST(TutorialDemonstration, GhostsOfTheAskedStonesMergeOnTheWayToTheMouthAndTheRunStartsOver) {
    MealWorld w;
    // The stones are listed as c, a, d, b while the segment asks for a, b, c. The order of the
    // ghosts can then only come from the segment, and d, which is not asked for, must get no
    // ghost.
    w.play(MealWorld::level(
        K::Word,
        {LevelPlayWorld::segment({"a", "b", "c"},
                                 {LevelPlayWorld::stone("c", "11"), LevelPlayWorld::stone("a", "1"),
                                  LevelPlayWorld::stone("d", "3"), LevelPlayWorld::stone("b", "6")})},
        60));
    w.world.stepSeconds(0.6f);
    EXPECT_EQ(tutorial().getState(), TS::Pointing) << "it points at the monster until play begins";
    ASSERT_TRUE(w.stepUntil(GameState::SegmentIdle, 12));
    ASSERT_TRUE(stepUntil(w, ghostsMade, 2));
    Tutorial* run = tutorial().currentTutorial.get();
    EXPECT_EQ(run->State, TS::InGame);
    // Fatal on failure, because the loop and the merge checks below index the three ghosts
    // directly.
    ASSERT_EQ(run->letters.size(), 3u);
    const std::string asked[] = {"a", "b", "c"};
    for (size_t i = 0; i < 3; ++i) {
        LetterController* ghost = run->letters[i].get();
        ASSERT_TRUE(ghost);
        EXPECT_EQ(ghost->stone()->value, asked[i]) << "in the order the segment asks";
        EXPECT_FLOAT_EQ(alpha(ghost), 0.5f);
        EXPECT_FALSE(ghost->getCanvasGroup()->interactable);
        EXPECT_FALSE(ghost->getCanvasGroup()->blocksRaycasts) << "the child's finger goes through";
        EXPECT_FALSE(ghost->enabled());
        EXPECT_TRUE(ghost->gameObject()->isChildOf(tutorial().PanelTutorial.get()));
        // The ghost is compared with where its stone is meant to rest, mTargetPosition, and not
        // with where the stone happens to be drawn.
        EXPECT_EQ(ghost->transform().position(), w.letterShowing(asked[i])->mTargetPosition());
    }
    EXPECT_EQ(w.letters().size(), 4u) << "the ghosts are not stones in play";
    EXPECT_TRUE(run->firstLetter->isTutorial);
    EXPECT_EQ(hand().transform.position(), run->letters[0]->transform().position()) << "the hand fetches it";

    // Carried one onto the next, each merges into the next one, which grows as a merge does.
    ASSERT_TRUE(stepUntil(
        w, [&] { return alpha(run->letters[1].get()) == 0; }, 5));
    w.world.step(2);
    EXPECT_FLOAT_EQ(alpha(run->letters[0].get()), 0);
    EXPECT_FLOAT_EQ(alpha(run->letters[2].get()), 0.5f);
    const auto& combo = GameplaySettings::LetterComboScale;
    // Growth multiplies along the chain. The first merge leaves letters[1] at combo[0]; the second
    // leaves letters[2] at that factor times combo[3], so the last ghost shows the growth of both
    // merges.
    EXPECT_FLOAT_EQ(run->letters[1]->transform().localScale.x, combo[0]);
    EXPECT_FLOAT_EQ(run->letters[2]->transform().localScale.x, combo[0] * combo[3]);

    // Then into the mouth, the merged ghost with the hand.
    const platform::Vec2 mouth = run->letters[0]->getMonsterMouth();
    // Positions change in whole frames, so the hand is only asked to come within 1 unit of the
    // mouth. The ghost is then compared exactly with the hand, not with the mouth, because it has
    // to ride along with it.
    ASSERT_TRUE(stepUntil(
        w, [&] { return platform::Vec2::distance(hand().transform.position().xy(), mouth) < 1; }, 2));
    EXPECT_EQ(run->letters[2]->transform().position(), hand().transform.position());

    // The ghosts go and the same run shows it again.
    ASSERT_TRUE(stepUntil(
        w, [&] { return tutorial().PanelTutorial->childCount() == 0; }, 3));
    // The order of the two waits matters: ghostsMade would be true at once for the old ghosts, so
    // the panel has to be seen empty first. The same run pointer afterwards shows that the repeat
    // comes from the run itself and not from a new one.
    ASSERT_TRUE(stepUntil(w, ghostsMade, 3));
    EXPECT_EQ(tutorial().currentTutorial.get(), run);
    EXPECT_EQ(run->letters.size(), 3u);
    EXPECT_EQ(tutorial().PanelTutorial->childCount(), 3u);
}

TEST(TutorialDemonstration, PauseFreezesTheCarryingButNotTheBobbing) {
    MealWorld w;
    w.play(twoSegments(K::Letter, {"a"}, {"b"}));
    ASSERT_TRUE(w.stepUntil(GameState::SegmentIdle, 12));
    ASSERT_TRUE(stepUntil(w, ghostsMade, 2));
    w.world.stepSeconds(1.6f); // on the way to the mouth
    // Two seconds of paused play must leave the hand at exactly the same point, while half a
    // second after the pause it must have moved. The second half proves that the hand was held up
    // and had not simply arrived.
    w.game().IsPause = true;
    const platform::Vec3 held = hand().transform.position();
    w.world.stepSeconds(2);
    EXPECT_EQ(hand().transform.position(), held);
    w.game().IsPause = false;
    w.world.stepSeconds(0.5f);
    EXPECT_NE(hand().transform.position(), held);

    // A bobbing hand goes on bobbing while play is paused.
    w.game().IsPause = true;
    tutorial().PointAt({100, 50}, true);
    // The hand rests at y = 50, the point it was given. The wait for y above 55 has to come first,
    // because y below 51 already holds at the start and would pass without any movement.
    EXPECT_TRUE(stepUntil(
        w, [] { return hand().transform.localPosition.y > 55; }, 5))
        << "it lifts";
    EXPECT_TRUE(stepUntil(
        w, [] { return hand().transform.localPosition.y < 51; }, 2))
        << "and taps again";
    EXPECT_TRUE(hand().child(0)->activeSelf()) << "the tap ring shows while it rests";
}

TEST(TutorialDemonstration, TheChildsFirstStoneEndsItAndTheNextSegmentShowsNone) {
    MealWorld w;
    w.play(twoSegments(K::Letter, {"a"}, {"b"}));
    // The segment has to be under way and its ghosts made before the stone is pressed, so that
    // there is a demonstration for the child to end.
    ASSERT_TRUE(w.startAndSettle());
    ASSERT_TRUE(stepUntil(w, ghostsMade, 2));
    w.press(w.letterShowing("a"));
    // The drag gets a frame of its own between the move and the release, so the stone is over the
    // monster before the finger lifts.
    w.world.move(GamePanelScene::kMonsterPosition);
    w.world.step();
    w.releaseOverMonster();
    ASSERT_TRUE(stepUntil(
        w, [] { return tutorial().getState() == TS::Inactive; }, 3));
    w.world.step();
    EXPECT_FALSE(hand().activeSelf());
    EXPECT_EQ(tutorial().PanelTutorial->childCount(), 0u) << "its ghosts go with it";
    EXPECT_TRUE(tutorial().PanelTutorial->activeSelf()) << "the panel stays";

    ASSERT_TRUE(stepUntil(
        w, [&] { return w.game().CurrentSegmentIndex() == 1; }, 10));
    // A demonstration starts half a second into a segment, so a full second in the next one is
    // long enough for an unwanted one to appear.
    w.world.stepSeconds(1);
    EXPECT_EQ(tutorial().getState(), TS::Inactive);
    EXPECT_FALSE(hand().activeSelf());
}

TEST(TutorialDemonstration, WithoutTheAskedStoneInPlayItEnds) {
    MealWorld w;
    // The segment asks for z while only a is in play, so there is no stone to make a ghost of. The
    // run has to give up by itself within two seconds of play becoming idle, leaving neither hand
    // nor ghost behind.
    w.play(
        MealWorld::level(K::Letter, {LevelPlayWorld::segment({"z"}, {LevelPlayWorld::stone("a", "1")})}, 30));
    ASSERT_TRUE(w.stepUntil(GameState::SegmentIdle, 12));
    EXPECT_TRUE(stepUntil(
        w, [] { return tutorial().getState() == TS::Inactive; }, 2));
    EXPECT_FALSE(hand().activeSelf());
    EXPECT_EQ(tutorial().PanelTutorial->childCount(), 0u);
}

TEST(TutorialDemonstration, AfterTheFirstLevelIsWonTheHandStandsStillOnTheNextButton) {
    // No treasure chest comes between the two segments (the second level always holds one).
    testing_support::ScopedValue<float> noChest(GameplaySettings::TreasureChest_ChanceToShow, 0.f);
    // Level 0 is the case that shows the hand; level 2 goes through the same two segments and the
    // same level end to show that winning alone does not bring it.
    for (int level : {0, 2}) {
        MealWorld w;
        w.play(twoSegments(K::Letter, {"a"}, {"b"}), level);
        // Two segments won give a star.
        for (const char* asked : {"a", "b"}) {
            // The stone of the second segment comes only after the first segment is over, so each
            // pass waits until its own stone is showing before it plays.
            ASSERT_TRUE(stepUntil(
                w, [&] { return w.letterShowing(asked) != nullptr; }, 10))
                << asked;
            ASSERT_TRUE(w.startAndSettle()) << asked;
            w.press(w.letterShowing(asked));
            w.world.move(GamePanelScene::kMonsterPosition);
            w.world.step();
            w.releaseOverMonster();
        }
        ASSERT_TRUE(stepUntil(
            w, [&] { return w.levelEndPopupOpen(); }, 10))
            << level;
        // The level end closes the game panel, which clears the playground.
        w.game().ClearGameplay();
        w.world.stepSeconds(2);
        platform::GameObject* next = UIController::Instance->LevelEndPopup->FindChild("Button - Next");
        // The pointer is tested before use, and activeInHierarchy also covers the popup around the
        // button: a button switched on inside a closed popup would not count.
        ASSERT_TRUE(next && next->activeInHierarchy());
        if (level != 0) {
            EXPECT_FALSE(hand().activeSelf()) << "only after the first level";
            continue;
        }
        EXPECT_TRUE(hand().activeSelf());
        EXPECT_EQ(hand().parent(), next->parent());
        // Local positions can be compared directly only because the line above has established
        // that both objects have the same parent.
        EXPECT_EQ(hand().transform.localPosition, next->transform.localPosition);
        EXPECT_EQ(tutorial().getState(), TS::Inactive) << "a still hand, no run";
    }
}
