/*
 * Checks the conversions between world, screen, viewport and canvas positions, and the hit tests
 * built on them. Screen positions count pixels from the lower left corner, while canvas positions
 * count units from the centre. After a change of screen size the tests step the world before they
 * measure.
 */
#include "support/TestWorld.h"

#include "platform/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectUtility.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::TestWorld;

namespace {
// Compares x and y and ignores z, so a result says nothing about depth.
void expectNear(Vec3 a, Vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}
} // namespace

TEST(Camera, ConvertsBetweenWorldScreenAndViewport) {
    TestWorld world; // 1280x800 screen
    GameObject* eye = world.scene().createObject("Main Camera");
    eye->tag = "MainCamera";
    Camera* cam = eye->AddComponent<Camera>();
    ASSERT_EQ(Camera::main(), cam);
    // Size 5: ten units high, sixteen wide on a 16:10 screen.
    expectNear(cam->WorldToScreenPoint({0, 0, 0}), {640, 400}, "centre");
    // 800 pixels for 10 units make 80 pixels per unit, so 8 units right and 5 up lie 640 and 400
    // pixels from the centre.
    expectNear(cam->WorldToScreenPoint({8, 5, 0}), {1280, 800}, "upper right corner");
    expectNear(cam->WorldToViewportPoint({-8, -5, 0}), {0, 0}, "lower left corner");
    expectNear(cam->ViewportToScreenPoint({0.25f, 0.5f}), {320, 400}, "viewport to screen");

    eye->transform.localPosition = {2, 1, -10};
    cam->orthographicSize = 2.5f; // zoomed in twice
    expectNear(cam->WorldToScreenPoint({2, 1, 0}), {640, 400}, "follows the camera");
    // The height is now 5 units, which makes 160 pixels per unit.
    expectNear(cam->WorldToScreenPoint({3, 1, 0}), {640 + 160, 400}, "zoom doubles distances");
    Vec3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint({-1.5f, 2.25f, 0}));
    expectNear(back, {-1.5f, 2.25f, 0}, "round trip");
}

TEST(Camera, ACanvasCameraSeesCanvasUnitsAndMainSkipsIt) {
    TestWorld world;
    world.backend().setScreenSize({640, 400});
    world.step();
    Camera* canvasCam = world.scene().createObject("Canvas Camera")->AddComponent<Camera>();
    canvasCam->matchCanvas = true;
    EXPECT_EQ(Camera::main(), nullptr);
    // The screen is halved but the canvas still measures 1280x800, so the pixel corner (640, 400)
    // is also (640, 400) in units from the centre.
    expectNear(canvasCam->ScreenToWorldPoint({640, 400, 0}), {640, 400}, "upper right in canvas units");
    // Has no MainCamera tag, and main() still finds it.
    Camera* world2 = world.scene().createObject("World")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), world2);
}

TEST(Canvas, SizeAndConversionsFollowTheScreen) {
    TestWorld world;
    // The canvas never gets smaller than 1280x800 either way. For 1000x1000 the scale is the
    // smaller of 1000/1280 and 1000/800, 0.78125, and 1000 / 0.78125 = 1280. The upper right
    // corner is half the size.
    struct Case {
        Vec2 screen, size, upperRight;
    } cases[] = {
        {{1280, 800}, {1280, 800}, {640, 400}},
        {{640, 400}, {1280, 800}, {640, 400}},
        {{1000, 1000}, {1280, 1280}, {640, 640}}, // taller than the reference: more canvas above and below
        {{2000, 800}, {2000, 800}, {1000, 400}},
    };
    for (auto c : cases) {
        world.backend().setScreenSize(c.screen);
        world.step();
        EXPECT_EQ(Canvas::canvasSize(), c.size);
        EXPECT_EQ(Canvas::viewportToCanvas({1, 1}), c.upperRight);
        EXPECT_EQ(Canvas::screenToCanvas(c.screen), c.upperRight);
        EXPECT_EQ(Canvas::canvasToScreen({0, 0}), c.screen / 2);
    }
}

TEST(RectUtility, TestsScreenPointsAgainstRotatedAndWorldRectangles) {
    TestWorld world;
    GameObject* canvas = world.scene().createObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* box = canvas->createChild("box");
    box->transform.size = {200, 20};
    box->transform.localPosition = {100, 0};
    box->transform.localEulerAngles = {0, 0, 90}; // now 20 wide, 200 high
    auto screen = [](Vec2 c) { return Canvas::canvasToScreen(c); };
    // 90 above the centre is within the half height of 100, and 50 to the side is beyond the half
    // width of 10. Without the rotation both answers would be the other way round.
    EXPECT_TRUE(RectUtility::RectangleContainsScreenPoint(box->transform, screen({100, 90})));
    EXPECT_FALSE(RectUtility::RectangleContainsScreenPoint(box->transform, screen({150, 0})));
    Vec2 local;
    ASSERT_TRUE(
        RectUtility::ScreenPointToLocalPointInRectangle(box->transform, screen({100, 50}), nullptr, local));
    // After the quarter turn the box's own x axis points up, so 50 above the centre becomes x =
    // 50.
    EXPECT_NEAR(local.x, 50, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);

    GameObject* mouth = world.scene().createObject("Mouth"); // a world object, seen by the camera
    mouth->transform.size = {2, 2};
    Vec2 at;
    EXPECT_FALSE(RectUtility::ScreenPointToLocalPointInRectangle(mouth->transform, {640, 400}, nullptr, at))
        << "no camera to map it with";
    Camera* cam = world.scene().createObject("Main Camera")->AddComponent<Camera>();
    // At 80 pixels per unit the mouth reaches 80 pixels to each side: 70 is inside, 90 is not.
    EXPECT_TRUE(RectUtility::RectangleContainsScreenPoint(mouth->transform, {640 + 70, 400}, cam));
    EXPECT_FALSE(RectUtility::RectangleContainsScreenPoint(mouth->transform, {640 + 90, 400}));
}
