/*
 * Checks that a guarded button takes one tap and ignores further ones for about a second.
 * GuardedButton builds a canvas with the button and counts its clicks, and the tests tap it
 * through the world's input and let time pass in between. The guard works through the button's
 * interactable flag, so both the flag and the count are checked.
 */
#include "support/TestWorld.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "widgets/UIDisableButtonDoubleClick.h"

#include <gtest/gtest.h>

namespace {

// A 100x100 button in the middle of the canvas, guarded against double taps.
struct GuardedButton {
    testing_support::TestWorld world;
    platform::GameObject* object = nullptr;
    platform::Button* button = nullptr;
    UIDisableButtonDoubleClick* guard = nullptr;
    int clicks = 0;

    GuardedButton() {
        platform::GameObject* canvas = world.scene().createObject("Canvas");
        canvas->AddComponent<platform::Canvas>();
        object = canvas->createChild("Play");
        object->AddComponent<platform::Image>();
        button = object->AddComponent<platform::Button>();
        button->onClick.AddListener([this] { ++clicks; });
        guard = object->AddComponent<UIDisableButtonDoubleClick>();
        world.step();
    }
    void tap() { world.tap({0, 0}); }
};

} // namespace

TEST(UIDisableButtonDoubleClick, ASecondTapWithinDisableSecondsDoesNothing) {
    struct Case {
        float gap; // seconds between the two taps
        int clicks;
    } cases[] = {{0, 1}, {0.5f, 1}, {0.95f, 1}, {1.05f, 2}};
    // The gaps 0.95 and 1.05 s close in on the one-second limit from both sides. Each case gets a
    // fresh button and a cleared log, so clicks from the case before are not counted.
    for (auto c : cases) {
        SCOPED_TRACE(c.gap);
        GuardedButton b;
        platform::Log::clear();
        b.tap();
        EXPECT_FALSE(b.button->interactable);
        b.world.stepSeconds(c.gap);
        b.tap();
        EXPECT_EQ(b.clicks, c.clicks);
        // An ignored tap must not be logged either, so the log count has to equal the clicks.
        EXPECT_EQ(platform::Log::count("Button Clicked"), static_cast<size_t>(c.clicks));
        b.world.stepSeconds(1.1f);
        EXPECT_TRUE(b.button->interactable) << "interactive again after DisableSeconds";
    }
}

TEST(UIDisableButtonDoubleClick, SwitchedOffWhileHoldingTheButtonItLetsGoWhenBack) {
    GuardedButton b;
    b.tap();
    b.guard->setEnabled(false);
    // Two seconds is well past the disabling time, yet the button stays locked, because a guard
    // that is switched off does not finish its wait. Switching it on releases the button at once,
    // with no frame in between.
    b.world.stepSeconds(2);
    EXPECT_FALSE(b.button->interactable);
    b.guard->setEnabled(true);
    EXPECT_TRUE(b.button->interactable);
    EXPECT_FALSE(b.guard->isDisable);
    b.tap();
    EXPECT_EQ(b.clicks, 2);
}
