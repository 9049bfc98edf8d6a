#include "selection/UIMonsterSelection.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "selection/MonsterSelectionTouchController.h"
#include "selection/SelectionWorld.h"
#include "widgets/UIPopupPanel.h"

#include <gtest/gtest.h>

using platform::GameObject;

namespace {
// The selection screen over a carousel of `monsters`, switched on as the flow shows it.
struct SelectionScreen : SelectionWorld {
    explicit SelectionScreen(int monsters) : SelectionWorld(monsters) {
        panel = world.scene().createObject("MonsterSelectionPanel");
        panel->SetActive(false);
        previous = panel->createChild("Button - Previous");
        previous->AddComponent<platform::Button>();
        next = panel->createChild("Button - Next");
        next->AddComponent<platform::Button>();
        touch = panel->createChild("Touch Area")->AddComponent<MonsterSelectionTouchController>();
        window = panel->createChild("Window");
        window->createChild("Background");
        window->createChild("Button - Ok");
        window->AddComponent<UIPopupPanel>();
        screen = panel->AddComponent<UIMonsterSelection>();
        screen->monsterBar = bar;
        screen->ButtonPrevious = previous;
        screen->ButtonNext = next;
        screen->TouchController = touch;
        panel->SetActive(true);
        world.step(6);
    }
    GameObject* panel = nullptr;
    GameObject* previous = nullptr;
    GameObject* next = nullptr;
    GameObject* window = nullptr;
    MonsterSelectionTouchController* touch = nullptr;
    UIMonsterSelection* screen = nullptr;
};
} // namespace

TEST(UIMonsterSelection, ArrowsShowOnlyForACollectionAndTheTouchRelayDrivesTheCarousel) {
    SelectionScreen one(1);
    EXPECT_FALSE(one.previous->activeSelf());
    EXPECT_FALSE(one.next->activeSelf());

    SelectionScreen two(2);
    EXPECT_TRUE(two.previous->activeSelf());
    EXPECT_TRUE(two.next->activeSelf());
    EXPECT_EQ(two.bar->NumMonsters, 2);
    // The carousel opens standing on its monster; it reports one only once it came to rest after a move.
    EXPECT_FALSE(two.screen->selectedMonster);
    two.touch->onBeginDrag();
    two.world.step(3); // the drag flag is set a moment later
    EXPECT_TRUE(two.screen->isDraged);
    EXPECT_TRUE(two.bar->isDrag);
    two.touch->onPointerClick(); // a tap during a drag chooses nothing
    EXPECT_FALSE(two.screen->selected);
    two.bar->DragBy(-0.6f * two.bar->spacing);
    two.touch->onEndDrag();
    EXPECT_FALSE(two.screen->isDraged);
    EXPECT_EQ(two.bar->currentMonsterIndex(), 1);
    two.settle();
    ASSERT_TRUE(two.screen->selectedMonster);
    EXPECT_EQ(two.screen->selectedMonster->MonsterType, MonsterType::Fire);
}

TEST(UIMonsterSelection, ATapRightAfterADragBeganStillChoosesAndChoosesOnce) {
    SelectionScreen w(2);
    w.touch->onBeginDrag();
    w.touch->onPointerClick(); // before the drag flag: still a tap
    w.touch->onEndDrag();
    EXPECT_TRUE(w.screen->selected);
    GameObject* chosen = w.world.scene().Find("monster", true);
    ASSERT_TRUE(chosen);
    w.screen->Done();
    w.world.step();
    EXPECT_EQ(w.world.scene().Find("monster", true), chosen) << "a second tap hands nothing more over";
    w.world.stepSeconds(2);
    EXPECT_FALSE(w.window->activeSelf());
    // Closing the screen clears its carousel but leaves the chosen figure for play.
    w.panel->SetActive(false);
    w.world.step();
    EXPECT_EQ(w.world.scene().Find("monster", true), chosen);
    EXPECT_FALSE(w.screen->selected);
    EXPECT_FALSE(w.touch->onPointerClick);
    // The choice popped the buttons away; the next visit shows them again.
    w.panel->SetActive(true);
    EXPECT_TRUE(w.window->activeInHierarchy());
}
