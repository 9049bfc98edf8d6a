/*
 * Checks how nested canvas groups act on a button beneath them: their alphas multiply into the
 * image's drawn colour, and a lock on the outer group reaches the button through the inner one.
 * Input goes in through the TestWorld, and a step must run before the tint shows the new state.
 */
#include "support/TestWorld.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::TestWorld;

TEST(CanvasGroup, AlphaMultipliesAndLocksPassDownTheChain) {
    TestWorld world;
    GameObject* canvas = world.scene().createObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* popup = canvas->createChild("popup");
    auto* outer = popup->AddComponent<CanvasGroup>();
    GameObject* row = popup->createChild("row");
    auto* inner = row->AddComponent<CanvasGroup>();
    GameObject* ok = row->createChild("ok");
    auto* image = ok->AddComponent<Image>();
    image->color.a = 0.8f;
    auto* button = ok->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    outer->alpha = 0.5f;
    inner->alpha = 0.5f;
    // Only the groups count here, 0.5 * 0.5; the drawn colour then multiplies in the image's own
    // 0.8 to give 0.2.
    EXPECT_FLOAT_EQ(CanvasGroup::effectiveAlpha(*ok), 0.25f);
    EXPECT_FLOAT_EQ(image->drawColor().a, 0.2f);
    inner->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::effectiveAlpha(*ok), 0.5f);
    // Put back so that the outer group's lock below can reach the button.
    inner->ignoreParentGroups = false;

    world.tap({0, 0});
    EXPECT_EQ(clicks, 1);
    outer->interactable = false;
    world.tap({0, 0});
    EXPECT_EQ(clicks, 1) << "a locked group keeps its buttons quiet";
    world.step();
    EXPECT_EQ(image->tint, button->disabledColor) << "and shows them faded";
    outer->interactable = true;
    world.press({0, 0});
    world.step();
    EXPECT_EQ(image->tint, button->pressedColor) << "a held button is darker";
    world.release({0, 0});
    world.step();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(image->tint, button->normalColor);
}
