/*
 * Drags letters across the playground and checks what each touch does to the drag, the merge
 * counts, the score and the stones left. Equal letters merge into the dragged one, letters of an
 * asked word are gathered, and a wrong letter cancels the drag unless a shield is on. Most tests
 * move the finger one point per frame through drag(); the tutorial test calls the game's drag
 * handler directly.
 */
#include "letters/MealWorld.h"

#include "content/GameplaySettings.h"
#include "services/AudioController.h"

#include <cmath>
#include <gtest/gtest.h>

using K = MonsterInputType;
using LS = LetterController::LetterState;

namespace {
// Each level here is a single segment of 30 seconds, long enough that the countdown doesn't end a
// test.
Level oneSegment(K kind, std::vector<std::string> asked, std::vector<Stone> stones) {
    return MealWorld::level(kind, {LevelPlayWorld::segment(std::move(asked), std::move(stones))}, 30);
}
// The finger goes down on a stone and drags it over the given points, one frame each.
void drag(MealWorld& w, LetterController* from, std::vector<platform::Vec2> over) {
    w.press(from);
    for (auto p : over) {
        w.world.move(p);
        w.world.step();
    }
}
platform::Vec2 spawn(int id) {
    return GamePanelScene::spawnPoint(id);
}
// Several stones can show the same letter, so they are told apart by spawn point. The result is
// null when no stone belongs to that point.
LetterController* standingOn(MealWorld& w, int spawnId) {
    for (auto* l : w.letters())
        if (l->spawnId == spawnId) return l;
    return nullptr;
}
} // namespace

TEST(GameplayControllerDrag, EqualLettersMergeIntoTheDraggedOneAndScoreMore) {
    MealWorld w;
    w.play(oneSegment(K::Letter, {"a"},
                      {LevelPlayWorld::stone("a", "1"), LevelPlayWorld::stone("a", "6"),
                       LevelPlayWorld::stone("a", "11")}));
    ASSERT_TRUE(w.startAndSettle());
    // Held by a Ref so that the test can check the dragged stone survives its merges.
    platform::Ref<LetterController> dragged = standingOn(w, 1);
    const auto first = dragged->transform().localScale.x;
    drag(w, dragged.get(), {spawn(6), spawn(11)});
    ASSERT_TRUE(dragged);
    EXPECT_EQ(dragged->numSubLetters, 2);
    EXPECT_EQ(dragged->State(), LS::Selected);
    EXPECT_EQ(w.game().CurrentLevelScore(), 10 + 10) << "a merge is 10 with the first level's factor";
    EXPECT_EQ(AudioController::Instance->playCount(w.game().SoundMargeLetters), 2u);
    // The merged stones are counted one frame later, once they have left the list.
    w.world.step();
    EXPECT_EQ(w.letters().size(), 1u) << "the merged ones are gone";
    // Growth is checked after half a second, as the scale may take time to reach its new size.
    w.world.stepSeconds(0.5f);
    EXPECT_GT(dragged->transform().localScale.x, first * 1.2f) << "it grows with its merges";

    w.world.move(GamePanelScene::kMonsterPosition);
    w.world.step();
    w.releaseOverMonster();
    ASSERT_TRUE(w.stepUntil(GameState::SegmentWinAnimation, 3));
    // (2 + 1) x 150 for the merged stone, then the segment's points, each with the factor and truncated.
    const int seconds = static_cast<int>(w.game().segmentTime - w.game().CountdownCounter());
    // Each part is truncated before the sum. With 28 seconds left, 450 x 1.01 = 454.5 gives 454
    // and 380 x 1.01 = 383.8 gives 383, together 837.
    EXPECT_EQ(w.game().AddLevelScoreToFlush(),
              static_cast<int>(450 * 1.01f) + static_cast<int>((100 + 10 * seconds) * 1.01f));
}

TEST(GameplayControllerDrag, ADifferentLetterCancelsTheDragUnlessAShieldIsOn) {
    for (bool shield : {false, true}) {
        MealWorld w;
        w.play(oneSegment(K::Letter, {"a"},
                          {LevelPlayWorld::stone("a", "1"), LevelPlayWorld::stone("b", "6"),
                           LevelPlayWorld::stone("a", "11")}));
        ASSERT_TRUE(w.startAndSettle());
        // The duration is set directly, so the shield is on without a booster being eaten.
        if (shield) w.game().shildBoosterDuration = 4;
        auto* a = standingOn(w, 1);
        // Both rounds take the same path. Without the shield the finger still goes on to the a at
        // 11, and a merge count of 0 shows that the cancelled drag no longer reacts.
        drag(w, a, {spawn(6), spawn(11)});
        if (shield) {
            EXPECT_EQ(a->State(), LS::Selected);
            EXPECT_EQ(a->numSubLetters, 1) << "the b is passed over, the second a merges";
        } else {
            EXPECT_EQ(a->State(), LS::Idle) << "the drag is cancelled at the b";
            EXPECT_FALSE(a->isDragable);
            EXPECT_EQ(a->numSubLetters, 0);
            EXPECT_EQ(AudioController::Instance->playCount(w.game().SoundCancelDrag), 1u);
            EXPECT_EQ(w.letters().size(), 3u);
        }
    }
}

TEST(GameplayControllerDrag, LettersOfTheWordAreGatheredAndFedInOrder) {
    MealWorld w;
    w.play(oneSegment(K::Word, {"a", "b"},
                      {LevelPlayWorld::stone("a", "1"), LevelPlayWorld::stone("b", "6"),
                       LevelPlayWorld::stone("c", "11")}));
    ASSERT_TRUE(w.startAndSettle());
    auto* a = w.letterShowing("a");
    auto* b = w.letterShowing("b");
    drag(w, a, {spawn(6)});
    // Unlike equal letters, a gathered letter keeps its own stone: both are selected and both
    // carry the count 1.
    EXPECT_EQ(a->numSubLetters, 1);
    EXPECT_EQ(b->State(), LS::Selected);
    EXPECT_EQ(b->numSubLetters, 1);
    EXPECT_EQ(w.game().CurrentLevelScore(), 10);
    // Back over the gathered one changes nothing.
    w.world.move(spawn(1));
    w.world.step();
    w.world.move(spawn(6));
    w.world.step();
    EXPECT_EQ(a->numSubLetters, 1);

    w.world.move(GamePanelScene::kMonsterPosition);
    w.world.step();
    w.releaseOverMonster();
    ASSERT_TRUE(w.stepUntil(GameState::SegmentWinAnimation, 4)) << "a, then b";
    // Both letters were accepted in order, so the index stands past the last of the two.
    EXPECT_EQ(w.callout()->requiredLetterIndex, 2);
}

// The c is not in the asked word, so touching it drops the a and leaves the c unpicked.
TEST(GameplayControllerDrag, ALetterOutsideTheWordCancelsTheDrag) {
    MealWorld w;
    w.play(
        oneSegment(K::Word, {"a", "b"}, {LevelPlayWorld::stone("a", "1"), LevelPlayWorld::stone("c", "6")}));
    ASSERT_TRUE(w.startAndSettle());
    auto* a = w.letterShowing("a");
    drag(w, a, {spawn(6)});
    EXPECT_EQ(a->State(), LS::Idle);
    EXPECT_EQ(w.letterShowing("c")->State(), LS::Idle);
    // Letting go over the monster with nothing picked changes nothing.
    w.world.move(GamePanelScene::kMonsterPosition);
    w.world.step();
    w.releaseOverMonster();
    EXPECT_EQ(w.game().State(), GameState::SegmentIdle);
}

TEST(GameplayControllerDrag, TheMagnetPullsOneMatchingLetterOnTheNextDrag) {
    MealWorld w;
    w.play(oneSegment(K::Letter, {"a"},
                      {LevelPlayWorld::stone("a", "1"), LevelPlayWorld::stone("a", "6"),
                       LevelPlayWorld::stone("a", "11")}));
    ASSERT_TRUE(w.startAndSettle());
    w.game().toDoMagnet = true;
    platform::Ref<LetterController> dragged = standingOn(w, 1);
    // No stone stands at 2, so a merge can only come from the magnet. Two equal letters are in
    // reach and just one may be used.
    drag(w, dragged.get(), {spawn(2)});
    EXPECT_FALSE(w.game().toDoMagnet) << "used up";
    w.world.stepSeconds(1.5f);
    ASSERT_TRUE(dragged);
    EXPECT_EQ(dragged->numSubLetters, 1) << "exactly one letter flew in and merged";
    EXPECT_EQ(w.letters().size(), 2u);
}

TEST(GameplayControllerDrag, TheTutorialsStoneOverlapsOnlyOnTheSameWholeUnit) {
    MealWorld w;
    w.play(oneSegment(K::Letter, {"a"}, {LevelPlayWorld::stone("a", "1"), LevelPlayWorld::stone("a", "6")}));
    ASSERT_TRUE(w.startAndSettle());
    auto* guided = w.letters()[0];
    auto* other = w.letters()[1];
    // The state a tutorial drag needs is set by hand, as no finger is involved.
    guided->Select();
    guided->isDragable = true;
    guided->isTutorial = true;
    const auto target = other->transform().position();
    // At 1.5 units aside the whole part of x differs, as with 100.2 and 101.7, so there is no
    // overlap.
    guided->transform().setPosition({target.x + 1.5f, target.y, 0});
    w.game().onDragLetter(guided);
    EXPECT_EQ(guided->numSubLetters, 0);
    // The half unit follows the sign because trunc cuts towards zero. From -120.3 it gives -120.5,
    // which still has the whole part -120; adding 0.5 would give -119.5 and land in the next unit.
    guided->transform().setPosition({std::trunc(target.x) + (target.x < 0 ? -0.5f : 0.5f), target.y, 0});
    w.game().onDragLetter(guided);
    EXPECT_EQ(guided->numSubLetters, 1);
}
