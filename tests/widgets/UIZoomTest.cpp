/*
 * Checks zooms that move the main camera and scale a circle at the same time, each on its own
 * clock. The tests step a small scene in fixed frames and compare camera size, camera height and
 * circle scale with a cubic ease at chosen frames. They also check the end: the done callback runs
 * once and the zoom component is gone. The last test does without the camera.
 */
#include "support/TestWorld.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "widgets/UIZoomIn.h"
#include "widgets/UIZoomOut.h"

#include <gtest/gtest.h>

using platform::GameObject;

namespace {

// A power of two, so frame times add up without rounding and the frame counts below stay exact.
constexpr float kFrame = 1.0f / 64;

struct ZoomWorld {
    testing_support::TestWorld world;
    // Members initialize in declaration order: world must come before the objects made in it, and
    // cameraObject before camera.
    GameObject* cameraObject = world.scene().createObject("Main Camera");
    platform::Camera* camera = cameraObject->AddComponent<platform::Camera>();
    GameObject* circle = world.scene().createObject("Circle");
    int done = 0;

    ZoomWorld() {
        cameraObject->tag = "MainCamera";
        // x and z are not zero, so a zoom that overwrote them instead of moving only y would show.
        cameraObject->transform.localPosition = {1, 0, -10};
        camera->orthographicSize = 5;
        world.step(1, kFrame);
    }
    template <class Zoom> UIZoom* start(float size) {
        UIZoom* zoom = circle->AddComponent<Zoom>();
        // Set before init so the callback is in place when the zoom begins. It captures this, so
        // the ZoomWorld must outlive the zoom.
        zoom->onDone = [this] { ++done; };
        zoom->init(size);
        return zoom;
    }
    float y() const { return cameraObject->transform.localPosition.y; }
    float circleScale() const { return circle->transform.localScale.x; }
};

// Slow start, fast end: half of the time covers only an eighth of the way.
float cube(float t) {
    return t * t * t;
}

} // namespace

TEST(UIZoom, CameraAndCircleEaseToTheirEndsThenTheZoomGoes) {
    struct Case {
        const char* what;
        bool in;
        float cameraY, size;
        float yFrom, yTo, circleFrom, circleTo;
    } cases[] = {
        {"in onto the monster", true, 0, 3.6f, 0, -1.3f, 3.1f, 1},
        {"back out", false, -1.3f, 5, -1.3f, 0, 1, 3.1f},
        {"in with no change of size", true, 0, 5, 0, -1.3f, 3.1f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ZoomWorld w;
        // Set before the zoom starts, since zooming out begins from the lowered camera at -1.3.
        w.cameraObject->transform.localPosition.y = c.cameraY;
        UIZoom* zoom = c.in ? w.start<UIZoomIn>(c.size) : w.start<UIZoomOut>(c.size);
        EXPECT_EQ(zoom->startSize, 5);
        EXPECT_EQ(zoom->targetSize, c.size);
        // No frame has run yet, so the starting scale must already be set when start returns.
        EXPECT_EQ(w.circleScale(), c.circleFrom);

        // Frame 18: the zoom's t is 18 x 1.8 / 64. The circle waits 0.2 s (13 frames), then t grows by
        // 4 / 64 a frame: 0.5 at frame 21.
        w.world.step(18, kFrame);
        const float zoomT = cube(18 * 1.8f / 64);
        EXPECT_NEAR(w.camera->orthographicSize, platform::lerp(5, c.size, zoomT), 1e-4f);
        EXPECT_NEAR(w.y(), platform::lerp(c.yFrom, c.yTo, zoomT), 1e-4f);
        EXPECT_NE(w.y(), c.yFrom) << "the camera moves even when its size does not";
        EXPECT_EQ(w.cameraObject->transform.localPosition.x, 1);
        EXPECT_EQ(w.cameraObject->transform.localPosition.z, -10);
        w.world.step(3, kFrame);
        // Cubed, 0.5 is 0.125, so going from 3.1 to 1 the circle stands at 2.8375.
        EXPECT_NEAR(w.circleScale(), platform::lerp(c.circleFrom, c.circleTo, cube(0.5f)), 1e-5f);

        // The circle is done at frame 30, the zoom at frame 36 (t passes 1 after 35 frames).
        w.world.step(9, kFrame);
        EXPECT_TRUE(zoom->isCircleDone);
        EXPECT_EQ(w.circleScale(), c.circleTo);
        EXPECT_FALSE(zoom->isZoomDone);
        w.world.step(6, kFrame);
        EXPECT_TRUE(zoom->isZoomDone);
        EXPECT_EQ(w.camera->orthographicSize, c.size);
        EXPECT_EQ(w.y(), c.yTo);
        // The finished flag comes first; the callback follows on the next frame, the 37th.
        EXPECT_EQ(w.done, 0);
        w.world.step(1, kFrame);
        EXPECT_EQ(w.done, 1);
        w.world.step(3, kFrame);
        EXPECT_EQ(w.done, 1);
        // Looked up on the circle, because the zoom pointer must not be used once the component is
        // gone.
        EXPECT_EQ(w.circle->GetComponent<UIZoom>(), nullptr) << "the zoom removes itself";
    }
}

TEST(UIZoom, WithoutACameraOnlyTheCircleRuns) {
    ZoomWorld w;
    // From here on y() must not be called, as it reads through cameraObject.
    w.world.scene().Destroy(w.cameraObject);
    w.world.step(1, kFrame);
    w.start<UIZoomIn>(3.6f);
    EXPECT_TRUE(w.world.logged("Zoom without a main camera"));
    // 64 frames, well past the 30 the circle needs.
    w.world.stepSeconds(1, kFrame);
    EXPECT_EQ(w.circleScale(), 1);
    EXPECT_EQ(w.done, 1);
}
