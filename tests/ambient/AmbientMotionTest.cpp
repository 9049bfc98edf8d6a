// The ambient pieces move from the frame time alone: each is stepped and read at chosen times.
#include "ambient/BackgroundAnimation.h"
#include "ambient/CloudAppearingEnter.h"
#include "ambient/ColorSwapper.h"
#include "ambient/Move.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using platform::Color;
using platform::GameObject;

namespace {
constexpr float kFrame = 1.0f / 60;
}

// It lies turned a quarter, waits half a second, swings past to -10, back to 3.3 and settles on 0
// exactly; shown again, it swings again.
TEST(BackgroundAnimation, SwingsInPastItsPlaceAndSettles) {
    testing_support::TestWorld world;
    GameObject* holder = world.scene().createObject("Elements");
    holder->SetActive(false);
    auto* swing = holder->AddComponent<BackgroundAnimation>();
    swing->ElementsGO = holder;

    for (int round = 0; round < 2; ++round) {
        holder->SetActive(true);
        EXPECT_EQ(holder->transform.localEulerAngles.z, 90);
        std::vector<float> angles;
        for (int i = 0; i < 120; ++i) {
            world.step(1, kFrame);
            angles.push_back(holder->transform.localEulerAngles.z);
        }
        // Still for the first half second (29 whole frames; the routine resumes on the 30th).
        for (int i = 0; i < 29; ++i)
            ASSERT_EQ(angles[static_cast<size_t>(i)], 90) << "frame " << i;
        auto lowest = std::min_element(angles.begin(), angles.end());
        // Each step ends on its angle and the next starts in the same frame, so the frames show the
        // turning points within a hair of their angles.
        EXPECT_NEAR(*lowest, -10, 0.05f);
        // It gets there in about a third of a second: t grows by 3 a second.
        const long lowAt = lowest - angles.begin();
        EXPECT_NEAR(static_cast<float>(lowAt) * kFrame, 0.5f + 1.f / 3, 4 * kFrame);
        const float highAfter = *std::max_element(lowest, angles.end());
        EXPECT_NEAR(highAfter, 3.3f, 0.05f);
        EXPECT_EQ(angles.back(), 0);
        // Eased in: the first frame of the first step barely moves it, the later ones much more.
        const size_t first = static_cast<size_t>(
            std::find_if(angles.begin(), angles.end(), [](float a) { return a != 90; }) - angles.begin());
        EXPECT_LT(90 - angles[first], 1.f);
        EXPECT_GT(angles[first + 8] - angles[first + 9], 90 - angles[first]);
        holder->SetActive(false);
        world.step();
    }
}

// It starts two screen widths to the left and closes 5 % of what is left each frame, so the distance
// shrinks by 0.95 a frame; once nearer than 0.02 it has arrived and only bobs.
TEST(CloudAppearingEnter, SlidesInFromTheLeftAndSlowsDownIntoPlace) {
    testing_support::TestWorld world;
    GameObject* cloud = world.scene().createObject("Cloud");
    cloud->transform.localPosition = {200, 300, 0};
    auto* enter = cloud->AddComponent<CloudAppearingEnter>();
    const float start = 2 * platform::Canvas::canvasSize().x;

    struct Case {
        int frames;
        float left; // how far it still is to the left of its place
    };
    const Case cases[] = {
        {1, start * 0.95f}, {10, start * std::pow(0.95f, 10.f)}, {60, start * std::pow(0.95f, 60.f)}};
    int done = 0;
    for (const Case& c : cases) {
        world.step(c.frames - done, kFrame);
        done = c.frames;
        EXPECT_NEAR(200 - enter->position().x, c.left, c.left * 1e-3f) << c.frames << " frames";
        EXPECT_FALSE(enter->arrived);
    }
    EXPECT_EQ(enter->dest.x, 200);
    EXPECT_EQ(enter->dest.y, 300);
    // Sideways it is home after 230 frames (2560 * 0.95^n < 0.02); the bob keeps it a little off in
    // height until the bob's sine passes zero again.
    int arrivedAt = 0;
    for (int frame = done + 1; frame <= 900 && !arrivedAt; ++frame) {
        world.step(1, kFrame);
        if (enter->arrived) arrivedAt = frame;
    }
    EXPECT_GT(arrivedAt, 230);
    ASSERT_NE(arrivedAt, 0) << "it gets home";
    EXPECT_LT(platform::Vec3::distance(enter->position(), enter->dest), 0.02f);
    const float x = cloud->transform.localPosition.x;
    world.step(30, kFrame);
    EXPECT_EQ(cloud->transform.localPosition.x, x) << "home: no more sliding";
}

// Once home it rises and falls by the sine of its clock over ten a frame: at 60 frames a second about
// 12 units up and back every 2π seconds, never sideways; the clock wraps at 180.
TEST(CloudAppearingEnter, BobsGentlyOnceHome) {
    testing_support::TestWorld world;
    GameObject* cloud = world.scene().createObject("Cloud");
    auto* enter = cloud->AddComponent<CloudAppearingEnter>();
    world.step();
    // Put it home at once: the bob alone is measured.
    enter->arriveNow();
    enter->counter = 0;
    const float x = cloud->transform.localPosition.x;
    float lowest = 0, highest = 0;
    for (int i = 0; i < 377; ++i) { // one whole turn of the sine: 2π seconds
        world.step(1, kFrame);
        lowest = std::min(lowest, enter->position().y);
        highest = std::max(highest, enter->position().y);
        // The object itself stands on whole pixels (one canvas unit on this screen).
        ASSERT_EQ(cloud->transform.localPosition.y, std::round(enter->position().y));
        ASSERT_EQ(cloud->transform.localPosition.x, x);
    }
    EXPECT_GE(lowest, -0.01f);
    EXPECT_NEAR(highest, 12, 0.3f) << "half a turn up";
    EXPECT_NEAR(enter->position().y, 0, 0.3f) << "and back down";

    enter->counter = 179.99f;
    world.step(1, kFrame);
    EXPECT_LT(enter->counter, 1.f);
}

// The colour walks straight towards its target by the frame time in red-green-blue-alpha space, and
// is snapped back when the component is switched off.
TEST(ColorSwapper, FadesTowardsTheHighlightAndBack) {
    testing_support::TestWorld world;
    GameObject* button = world.scene().createObject("Button");
    auto* image = button->AddComponent<platform::Image>();
    auto* swapper = button->AddComponent<ColorSwapper>();
    swapper->DefaultColor = Color::white();
    swapper->HighlightColor = {1, 0.4f, 0.2f, 1}; // 1.0 away from white
    world.step(1, 0.1f);
    EXPECT_EQ(image->color, Color::white()) << "no call, no change";

    swapper->Highlight();
    struct Case {
        int frames;
        float g, b;
    };
    // 0.1 a frame along the line from white: g falls 0.06 and b 0.08 a frame.
    const Case cases[] = {{1, 0.94f, 0.92f}, {5, 0.7f, 0.6f}, {10, 0.4f, 0.2f}, {12, 0.4f, 0.2f}};
    int done = 0;
    for (const Case& c : cases) {
        world.step(c.frames - done, 0.1f);
        done = c.frames;
        EXPECT_NEAR(image->color.g, c.g, 1e-4f) << c.frames;
        EXPECT_NEAR(image->color.b, c.b, 1e-4f) << c.frames;
        EXPECT_EQ(image->color.r, 1);
    }
    swapper->BackToDefault();
    world.step(3, 0.1f);
    EXPECT_NEAR(image->color.g, 0.58f, 1e-4f);
    swapper->Highlight();
    world.step(1, 0.1f);
    swapper->setEnabled(false);
    EXPECT_EQ(image->color, Color::white());
}

// Its place follows the two curves of the clock and rests at their last keys; its depth is its own.
TEST(Move, FollowsItsCurvesOfTheClock) {
    testing_support::TestWorld world;
    GameObject* title = world.scene().createObject("Title");
    title->transform.localPosition = {5, 5, 3};
    title->AddComponent<Move>();
    struct Case {
        float time, x, y;
    };
    // Between keys the curves are Hermite with the keys' tangents.
    const Case cases[] = {
        {0.25f, -133, -106.625f}, {0.5f, -98, -209}, {0.75f, -40.375f, -85.5f}, {1, 0, 45}, {2, 0, 45}};
    for (const Case& c : cases) {
        while (platform::Time::time() < c.time - 1e-4f)
            world.step(1, 0.25f);
        EXPECT_NEAR(title->transform.localPosition.x, c.x, 1e-3f) << "at " << c.time;
        EXPECT_NEAR(title->transform.localPosition.y, c.y, 1e-3f) << "at " << c.time;
        EXPECT_EQ(title->transform.localPosition.z, 3);
    }
}
