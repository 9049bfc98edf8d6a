/*
 * Switches a panel off and on, then disables its controller alone, and checks that the listed
 * objects follow each time, past a destroyed entry and a null one.
 */
#include "support/TestWorld.h"

#include "platform/GameObject.h"
#include "screens/UISubPanelController.h"

#include <gtest/gtest.h>

TEST(UISubPanelController, SubPanelsAreOnExactlyWhileThePanelIs) {
    testing_support::TestWorld world;
    auto& scene = world.scene();
    platform::GameObject* panel = scene.createObject("Panel");
    platform::GameObject* a = scene.createObject("Sub A");
    platform::GameObject* b = scene.createObject("Sub B");
    platform::GameObject* gone = scene.createObject("Sub gone");
    // One object starts off and the other on, so the controller has to make a change in both
    // directions.
    a->SetActive(false);
    auto* subs = panel->AddComponent<UISubPanelController>();
    subs->SubPanels = {a, b, gone, nullptr};

    panel->SetActive(false);
    EXPECT_FALSE(b->activeSelf());
    scene.Destroy(gone);
    world.step();
    panel->SetActive(true);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    subs->setEnabled(false);
    EXPECT_FALSE(a->activeSelf()) << "disabling the component counts too";
    EXPECT_FALSE(b->activeSelf());
}
