#include "support/TestWorld.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "widgets/UIPopupPanel.h"

#include <algorithm>
#include <gtest/gtest.h>

using platform::GameObject;

namespace {

// Frames of 1/64 s keep every pop parameter exact: a step at speed 5 sees t = 0, 5/64, ... 60/64 and so
// lasts 13 frames; at speed 10 it lasts 7.
constexpr float kFrame = 1.0f / 64;

// A switched-off popup: background (0), window with its image (1), then `items` more parts.
struct PopupWorld {
    testing_support::TestWorld world;
    GameObject* panel = world.scene().createObject("Popup");
    UIPopupPanel* popup = nullptr;

    explicit PopupWorld(int items) {
        world.step(1, kFrame);
        panel->SetActive(false);
        popup = panel->AddComponent<UIPopupPanel>();
        panel->createChild("Background")->transform.localScale = {0.5f, 0.5f, 0.5f};
        panel->createChild("Window")->AddComponent<platform::Image>();
        for (int i = 0; i < items; ++i)
            panel->createChild("Item " + std::to_string(i));
    }
    float scale(size_t child) const { return panel->child(child)->transform.localScale.x; }
    void frames(int n) { world.step(n, kFrame); }
};

} // namespace

TEST(UIPopupPanel, PartsPopInOneAfterAnotherThroughTheirSteps) {
    PopupWorld w(2);
    w.panel->SetActive(true);
    EXPECT_EQ(w.scale(1), 0);
    EXPECT_EQ(w.scale(2), 0);
    EXPECT_EQ(w.scale(0), 0.5f) << "the background does not move";

    // Each part waits its delay (a zero delay still waits a frame), then steps 0 -> 0 -> 1.1 -> 0.9 -> 1.
    // Window: speed 10 from frame 1. Item 0: speed 5 from frame 1. Item 1: delay 1/11 s, from frame 6.
    struct Sample {
        int frame;
        size_t child;
        float scale;
    } samples[] = {
        {7, 1, 0},                                    // the window's first step keeps it hidden
        {14, 1, 1.1f * 0.9375f * 0.9375f},            // last frame of its growing step: t = 6/64 x 10
        {15, 1, 1.1f},                                // the border: exactly the target
        {22, 1, 0.9f},                                //
        {29, 1, 1},                                   // done, at rest
        {14, 2, 0},                                   // item 0 is still hidden after one step at speed 5
        {26, 2, 1.1f * 0.9375f * 0.9375f},            // t = 12 x 5/64
        {27, 2, 1.1f},                                //
        {40, 2, 0.9f},                                //
        {53, 2, 1},                                   //
        {5, 3, 0},                                    // item 1 still waits for its delay
        {32, 3, 1.1f},                                // its steps begin 5 frames later than item 0's
        {45, 3, 0.9f},                                //
        {58, 3, 1},                                   //
        {46, 3, 0.9f + 0.1f * 0.078125f * 0.078125f}, // eased at t squared
    };
    std::sort(std::begin(samples), std::end(samples), [](auto& a, auto& b) { return a.frame < b.frame; });
    int at = 0;
    for (auto& s : samples) {
        w.frames(s.frame - at);
        at = s.frame;
        EXPECT_NEAR(w.scale(s.child), s.scale, 1e-5f) << "child " << s.child << " at frame " << s.frame;
    }
    w.frames(20);
    EXPECT_EQ(w.scale(1), 1);
    EXPECT_EQ(w.scale(2), 1);
    EXPECT_EQ(w.scale(3), 1);
}

TEST(UIPopupPanel, APanelWithOnlyABackgroundAndAWindowPopsInOnlyTheWindow) {
    PopupWorld w(0);
    w.panel->SetActive(true);
    w.frames(40);
    EXPECT_EQ(w.scale(1), 1);
    EXPECT_EQ(w.scale(0), 0.5f);
    EXPECT_EQ(w.world.scene().routineCount(), 0u);
}

TEST(UIPopupPanel, PopOutSwitchesThePanelOffWhenTheLastPartHasShrunk) {
    PopupWorld w(2);
    w.panel->SetActive(true);
    w.frames(80);
    w.popup->PopOut();
    // The last child starts at once (after a frame): 3 steps of 13 frames; the ones before it wait
    // 1/6 and 2/7 s and are still shrinking when the panel goes.
    w.frames(39);
    ASSERT_TRUE(w.panel->activeSelf()) << "0.61 s: one frame before the last part has shrunk away";
    EXPECT_GT(w.scale(3), 0);
    w.frames(1);
    EXPECT_FALSE(w.panel->activeSelf());
    EXPECT_EQ(w.scale(3), 0);
    EXPECT_GT(w.scale(2), 0) << "the part before it was still shrinking";
    EXPECT_GT(w.scale(1), 0);
    EXPECT_EQ(w.scale(0), 0.5f);
    EXPECT_EQ(w.world.scene().routineCount(), 0u) << "the other parts stop with the panel";

    // Switched on again it pops in from nothing as before.
    w.panel->SetActive(true);
    w.frames(80);
    for (size_t i = 1; i < 4; ++i)
        EXPECT_EQ(w.scale(i), 1) << i;
}

TEST(UIPopupPanel, PopAnyMovesOneObjectAndLeavesThePanelOn) {
    PopupWorld w(1);
    w.panel->SetActive(true);
    w.frames(80);
    GameObject* badge = w.panel->createChild("Badge");
    w.popup->PopOutAny(&badge->transform, 0.5f, 5);
    w.popup->PopInAny(nullptr, 0, 5); // nothing to pop: nothing happens
    w.popup->PopOutAny(nullptr, 0, 5);
    EXPECT_EQ(badge->transform.localScale.x, 1);
    w.frames(32); // the delay: 0.5 s
    EXPECT_EQ(badge->transform.localScale.x, 1);
    w.frames(13);
    EXPECT_NEAR(badge->transform.localScale.x, 0.9f, 1e-6f);
    w.frames(26);
    EXPECT_EQ(badge->transform.localScale.x, 0);
    EXPECT_TRUE(w.panel->activeSelf());

    w.popup->PopInAny(&badge->transform, 0, 10);
    w.frames(1 + 4 * 7);
    EXPECT_EQ(badge->transform.localScale.x, 1);
    EXPECT_TRUE(badge->transform.localScale == platform::Vec3::one()) << "uniform on all axes";
}
