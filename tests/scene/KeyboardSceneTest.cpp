#include "scene/GameSceneWorld.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "screens/UIController.h"

#include <gtest/gtest.h>
#include <string>

using platform::GameObject;
using T = platform::InputEvent::Type;

namespace {
void key(GameSceneWorld& w, T type) {
    w.backend().queue({type});
    w.step();
}

std::string focusedName(GameSceneWorld& w) {
    GameObject* f = w.engine().focus().focused();
    return f ? f->name : "";
}

// Tabs until the named button has the focus; false when a whole round never reached it.
bool tabTo(GameSceneWorld& w, const std::string& name) {
    for (int i = 0; i < 40 && focusedName(w) != name; ++i)
        key(w, T::FocusNext);
    return focusedName(w) == name;
}
} // namespace

// The keys reach only what a finger could press now: on the splash its buttons, with the choice of
// profile open only the popup's; Return on a button is a tap on it, so the game goes on as after a tap.
TEST(KeyboardScene, TabReachesTheButtonsInFrontAndReturnPressesThem) {
    GameSceneWorld w;
    UIController& f = w.flow();
    w.stepSeconds(1);
    ASSERT_TRUE(tabTo(w, "Button - Play"));
    GameObject* ring = w.engine().focus().focused()->FindChild("Focus Ring");
    ASSERT_TRUE(ring && ring->activeInHierarchy()) << "the child sees which button has the focus";
    key(w, T::FocusPress);
    w.stepSeconds(1);
    GameObject* profiles = f.SelectProfilePopup.get();
    ASSERT_TRUE(profiles->activeSelf()) << "Return pressed Play";
    EXPECT_FALSE(ring->activeSelf()) << "no ring shows beneath the popup";

    for (platform::Button* b : platform::FocusNavigator::reachable(w.scene(), w.engine().events()))
        EXPECT_TRUE(b->gameObject() == profiles || b->gameObject()->parent() == profiles ||
                    profiles->FindChild(b->gameObject()->name))
            << b->gameObject()->name << " lies beneath the popup's dim";
    ASSERT_TRUE(tabTo(w, "Button - Profile 0"));
    key(w, T::FocusRight);
    EXPECT_EQ(focusedName(w), "Button - Profile 1") << "the arrow goes to the neighbour that way";
    EXPECT_EQ(ring->parent(), w.engine().focus().focused()) << "and the ring goes with it";
    key(w, T::FocusLeft);
    ASSERT_EQ(focusedName(w), "Button - Profile 0");
    key(w, T::FocusPress);
    for (int i = 0; i < 300 && !w.settledOn(f.MapPanel.get()); ++i)
        w.step();
    EXPECT_TRUE(w.settledOn(f.MapPanel.get())) << "the chosen profile goes on to the map";
}
