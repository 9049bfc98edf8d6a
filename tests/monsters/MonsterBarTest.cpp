/*
 * Drives a MonsterBar inside a SelectionWorld built for a given number of monsters and checks the
 * carousel of figures it lays out. The tests set the stored index or the bar's fields first and
 * then call init(), because the lay-out takes them in at that point. A change of index shows at
 * once, while sliding and the hand-over to play need frames, so positions are read after settle(),
 * step() or stepSeconds(). A currentX() near 0 means that the current figure rests in the middle.
 */
#include "monsters/MonsterBar.h"

#include "monsters/MonsterSpritesController.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "selection/SelectionWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::GameObject;

namespace {
constexpr float kNear = 0.01f;

// The index is not checked, so it must lie within figures(), and the figure must already carry a
// controller with a monster.
MonsterType typeAt(MonsterBar& bar, int index) {
    return bar.figures()[static_cast<size_t>(index)]
        ->GetComponent<MonsterSpritesController>()
        ->monster->MonsterType;
}
} // namespace

TEST(MonsterBar, LaysTheCollectionOutOneSpacingApartWithTheStoredMonsterInFront) {
    SelectionWorld w(3);
    w.bar->currentMonsterIndex(1);
    w.init();
    ASSERT_EQ(w.bar->NumMonsters, 3);
    const auto figures = w.bar->figures();
    ASSERT_EQ(figures.size(), 3u);
    EXPECT_GT(w.bar->spacing, 0);
    for (size_t i = 1; i < figures.size(); ++i)
        EXPECT_NEAR(figures[i]->transform.position().x - figures[i - 1]->transform.position().x,
                    w.bar->spacing, kNear);
    EXPECT_EQ(typeAt(*w.bar, 0), MonsterType::Magnet);
    EXPECT_NEAR(w.currentX(), 0, kNear);
    EXPECT_FLOAT_EQ(figures[0]->transform.localScale.x, 0.8f);
    // A second lay-out replaces the figures instead of adding to them.
    w.init();
    EXPECT_EQ(w.bar->figures().size(), 3u);
}

TEST(MonsterBar, DefaultMonsterWinsOverTheStoredIndexOnce) {
    SelectionWorld w(3);
    w.bar->DefaultMonster = MonsterType::Hypnosis; // the third in type order
    w.init();
    EXPECT_EQ(w.bar->currentMonsterIndex(), 2);
    // The lay-out clears the field, so the index 0 stored next is respected by the second init()
    // instead of being overridden again.
    EXPECT_EQ(w.bar->DefaultMonster, MonsterType::NONE);
    w.bar->currentMonsterIndex(0);
    w.init();
    EXPECT_EQ(w.bar->currentMonsterIndex(), 0);
}

TEST(MonsterBar, ArrowsStepAndStopAtTheEndsAndTheCarouselSlidesToRest) {
    SelectionWorld w(2);
    auto* previous = w.world.scene().createObject("Previous")->AddComponent<platform::Button>();
    auto* next = w.world.scene().createObject("Next")->AddComponent<platform::Button>();
    w.bar->ButtonPrevious = previous;
    w.bar->ButtonNext = next;
    int located = 0, dragged = 0;
    w.bar->onMonsterLocated = [&](std::shared_ptr<Monster>) { ++located; };
    w.bar->onMonsterDrag = [&](std::shared_ptr<Monster> m) {
        EXPECT_FALSE(m);
        ++dragged;
    };
    w.init();
    // Whatever the lay-out itself reported is dropped here, so the counts below cover the moves
    // alone.
    located = 0;
    EXPECT_FALSE(previous->interactable);
    EXPECT_TRUE(next->interactable);

    w.bar->MoveToPrevious(); // already the first
    EXPECT_EQ(w.bar->currentMonsterIndex(), 0);
    // A refused step must not announce a drag either, or listeners would react to a move that
    // never happens.
    EXPECT_EQ(dragged, 0);

    w.bar->MoveToNext();
    EXPECT_EQ(w.bar->currentMonsterIndex(), 1);
    EXPECT_EQ(dragged, 1);
    w.world.step();
    EXPECT_GT(std::abs(w.currentX()), 1); // it slides, it does not jump
    w.settle();
    EXPECT_NEAR(w.currentX(), 0, kNear);
    EXPECT_EQ(located, 1);
    EXPECT_TRUE(previous->interactable);
    EXPECT_FALSE(next->interactable);

    w.bar->MoveToNext(); // already the last
    EXPECT_EQ(w.bar->currentMonsterIndex(), 1);
    w.settle();
    // No second report arrives, because the refused step starts no slide that could come to rest.
    EXPECT_EQ(located, 1);
}

TEST(MonsterBar, ReleasingADragSnapsToTheNearestFigureWithTheCurrentOneCountingFarther) {
    struct Case {
        float dragBySpacings;
        int expected;
    };
    // Under half a spacing already changes the monster, a bit less keeps it; exactly centred nothing
    // changes; past a neighbour the nearest one is taken; before the first there is none to take.
    for (const Case c : {Case{-0.45f, 1}, Case{-0.35f, 0}, Case{0.f, 0}, Case{-1.8f, 2}, Case{0.45f, 0}}) {
        // Distances are measured in spacings. At -0.45 the current figure is 0.45 away and its
        // neighbour 0.55, yet the neighbour wins, since the current one counts as farther than it
        // is. At -0.35 the distances are 0.35 and 0.65, which is enough to stay. At -1.8 the third
        // figure is just 0.2 away.
        SelectionWorld w(3);
        w.init();
        w.bar->OnBeginDrag();
        EXPECT_TRUE(w.bar->isDrag);
        w.bar->DragBy(c.dragBySpacings * w.bar->spacing);
        // If the bar slid back here, the release would be measured from the centre and the -1.8
        // case would end on 0 instead of 2.
        w.settle(); // no slide while dragging
        w.bar->OnEndDrag();
        EXPECT_EQ(w.bar->currentMonsterIndex(), c.expected) << c.dragBySpacings;
        w.settle();
        EXPECT_NEAR(w.currentX(), 0, kNear) << c.dragBySpacings;
    }
}

TEST(MonsterBar, NoDragIsTakenDuringTheHandOverWhichBringsTheFigureToPlay) {
    SelectionWorld w(2);
    w.bar->currentMonsterIndex(1);
    w.init();
    // The pointer is fetched before Select(), because figures() is empty one step later while this
    // object lives on in the scene.
    GameObject* chosen = w.bar->currentMonster();
    w.bar->Select();
    EXPECT_EQ(chosen->name, "monster");
    // Leaving Content is what separates the chosen figure from the ones that are removed.
    EXPECT_NE(chosen->parent(), w.bar->Content.get());
    EXPECT_FALSE(w.bar->isTouchAllow);
    w.bar->OnBeginDrag();
    EXPECT_FALSE(w.bar->isDrag);
    w.world.step();
    EXPECT_TRUE(w.bar->figures().empty()); // the others are gone
    w.world.stepSeconds(3);
    EXPECT_TRUE(w.bar->isLocated);
    EXPECT_FALSE(w.bar->selectedMonster);
    const auto* position = chosen->GetComponent<MonsterPosition>();
    EXPECT_NEAR(chosen->transform.position().x, position->GameScreen.x, kNear);
    EXPECT_NEAR(chosen->transform.position().y, position->GameScreen.y, kNear);
    EXPECT_NEAR(chosen->transform.localScale.x, 1, kNear);
    // The next lay-out replaces the figure of the last hand-over.
    w.init();
    // The step lets the removal take effect before the search by name, which would otherwise risk
    // meeting the old figure.
    w.world.step();
    EXPECT_EQ(w.world.scene().Find("monster", true), nullptr);
}

TEST(MonsterBar, EachProfileKeepsItsOwnMonsterInFront) {
    SelectionWorld w(3);
    w.init();
    // No settle() is needed between the moves, as the index changes with the call and not when the
    // slide ends.
    w.bar->MoveToNext();
    w.bar->MoveToNext();
    testing_support::ProgressWorld::useProfile(1);
    w.collect(3);
    w.init();
    EXPECT_EQ(w.bar->currentMonsterIndex(), 0);
    testing_support::ProgressWorld::useProfile(0);
    w.init();
    // Two steps from index 0 gave 2 under the first profile, and the visit to the other profile
    // must leave that untouched.
    EXPECT_EQ(w.bar->currentMonsterIndex(), 2);
    EXPECT_NEAR(w.currentX(), 0, kNear);
}
