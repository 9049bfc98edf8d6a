/*
 * Checks that a slider keeps its value, fill, handle and listeners in agreement, whether the value
 * is set by code or by the pointer. The fixture centres a 400 wide bar on the origin, so x from
 * -200 to 200 stands for 0 to 100, and records what the listener hears. The pointer test ends by
 * locking the slider through a canvas group.
 */
#include "support/TestWorld.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::TestWorld;

namespace {
// A 400 wide bar from 0 to 100 with a fill and a handle, each under its own 400 wide area.
struct SliderFixture : ::testing::Test {
    TestWorld world;
    Slider* slider = nullptr;
    GameObject* fill = nullptr;
    GameObject* handle = nullptr;
    // Keeps the values in the order they were told, so a test can check both their number and
    // their content.
    std::vector<float> heard;
    void SetUp() override {
        GameObject* canvas = world.scene().createObject("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* bar = canvas->createChild("bar");
        bar->transform.size = {400, 40};
        bar->AddComponent<Image>();
        slider = bar->AddComponent<Slider>();
        GameObject* fillArea = bar->createChild("fillArea");
        fillArea->transform.size = {400, 40};
        fill = fillArea->createChild("fill");
        GameObject* handleArea = bar->createChild("handleArea");
        handleArea->transform.size = {400, 40};
        handle = handleArea->createChild("handle");
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->maxValue = 100;
        slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
    }
};
} // namespace

// The fill is value / 100 * 400 wide and the handle sits at its right end: 33.6 rounds to 34,
// giving a width of 136 and a handle at -200 + 136 = -64.
TEST_F(SliderFixture, ValueMovesFillAndHandleAndIsClamped) {
    struct Case {
        float set;
        bool whole;
        float value, fillWidth, handleX;
    } cases[] = {
        {25, false, 25, 100, -100},
        {150, false, 100, 400, 200},
        {-5, false, 0, 0, -200},
        {33.6f, true, 34, 136, -64},
    };
    for (auto c : cases) {
        // Set before the value, because rounding takes place as the value is stored.
        slider->wholeNumbers = c.whole;
        slider->setValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.value) << c.set;
        EXPECT_NEAR(fill->transform.size.x, c.fillWidth, 1e-3f) << c.set;
        // The position is that of the fill's centre, so half the width is taken off to find the
        // left edge, which must not move.
        EXPECT_NEAR(fill->transform.localPosition.x - fill->transform.size.x / 2, -200, 1e-3f)
            << "fill starts left";
        EXPECT_NEAR(handle->transform.localPosition.x, c.handleX, 1e-3f) << c.set;
    }
    // Listeners hear the clamped and rounded values, not the ones passed in.
    EXPECT_EQ(heard, (std::vector<float>{25, 100, 0, 34}));
    slider->setValue(34);
    slider->SetValueWithoutNotify(10);
    EXPECT_EQ(heard.size(), 4u) << "no news when nothing changed or when asked not to tell";
}

TEST_F(SliderFixture, PressingAndDraggingSetTheValueWhileInteractable) {
    // The press alone already sets the value: (100 + 200) / 400 of the range is 75.
    world.press({100, 0}); // three quarters along
    world.step();
    EXPECT_NEAR(slider->value(), 75, 0.01f);
    world.move({-200, 0});
    world.step();
    EXPECT_NEAR(slider->value(), 0, 0.01f);
    world.release({-200, 0});
    world.step();

    slider->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    // An accepted tap at the right end would give 100, so a value still at 0 shows that the lock
    // held.
    world.tap({200, 0});
    EXPECT_NEAR(slider->value(), 0, 0.01f);
}
