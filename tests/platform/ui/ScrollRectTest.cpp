/*
 * Checks scrolling by position, by finger and by leftover speed. The content is 800 longer than
 * the view, so its centre may travel from -400 to 400. Tests drive the pointer through drag, one
 * move a frame, then let further frames run to see whether the content stops, springs back or
 * glides on.
 */
#include "support/TestWorld.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::TestWorld;

namespace {

// A 400x400 view on a 400x1200 column of content that scrolls vertically.
struct ScrollFixture : ::testing::Test {
    TestWorld world;
    GameObject* view = nullptr;
    GameObject* content = nullptr;
    ScrollRect* scroll = nullptr;

    void SetUp() override {
        GameObject* canvas = world.scene().createObject("Canvas");
        canvas->AddComponent<Canvas>();
        view = canvas->createChild("view");
        view->transform.size = {400, 400};
        view->AddComponent<Image>();
        scroll = view->AddComponent<ScrollRect>();
        content = view->createChild("content");
        content->transform.size = {400, 1200};
        scroll->content = content;
        scroll->horizontal = false;
    }
    float y() const { return content->transform.localPosition.y; }
    // A frame runs after the press and after each move, so the scroll view sees the finger travel
    // in equal parts. Fewer steps over the same way mean a faster finger and more speed at
    // release.
    void drag(Vec2 from, Vec2 to, int steps) {
        world.press(from);
        world.step();
        for (int i = 1; i <= steps; ++i) {
            world.move(Vec2::lerp(from, to, float(i) / steps));
            world.step();
        }
        world.release(to);
        world.step();
    }
};

} // namespace

// The position is y = 400 - 800 * normalized, so 0 shows the lower end of the content and 1 the
// upper end; 0.25 gives 200. Reading the value back checks the inverse.
TEST_F(ScrollFixture, NormalizedPositionMapsTheContentEdgesToTheView) {
    struct Case {
        float normalized, contentY;
    } cases[] = {{0, 400}, {0.5f, 0}, {1, -400}, {0.25f, 200}};
    for (auto c : cases) {
        scroll->setVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(y(), c.contentY, 0.01f) << c.normalized;
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalized, 1e-4f);
    }
    content->transform.size = {400, 300}; // smaller than the view: nothing to scroll
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST_F(ScrollFixture, TheContentFollowsTheFingerAndTellsListeners) {
    int changes = 0;
    scroll->onValueChanged.AddListener([&](Vec2) { ++changes; });
    scroll->inertia = false;
    drag({0, 0}, {0, 150}, 5);
    EXPECT_NEAR(y(), 150, 0.5f);
    EXPECT_GT(changes, 0);
    world.step(30);
    EXPECT_NEAR(y(), 150, 0.5f) << "without inertia it stops where it was let go";
}

TEST_F(ScrollFixture, PulledPastTheEdgeItStretchesLessThanTheFingerAndSpringsBack) {
    drag({0, -150}, {0, 150}, 1);
    scroll->setVerticalNormalizedPosition(1); // bottom edge of the content at the bottom of the view
    world.step();
    float edge = y();
    drag({0, 0}, {0, -200}, 4); // pull further down, past the edge
    // Positive when the content has gone below its resting place, as the finger moves down.
    float pulled = edge - y();
    EXPECT_GT(pulled, 10);
    EXPECT_LT(pulled, 200) << "rubber band: less than the finger moved";
    world.stepSeconds(1.5f);
    EXPECT_NEAR(y(), edge, 1.0f);
    // The spring has to come to a full stop, not creep on with a tiny speed.
    EXPECT_EQ(scroll->velocity.y, 0);
}

TEST_F(ScrollFixture, ClampedContentNeverLeavesItsEdges) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    // The finger travels 300 further than the content may, and the content must stay at 400 both
    // during the drag and after release.
    drag({0, 0}, {0, 700}, 7);
    EXPECT_NEAR(y(), 400, 0.01f);
    world.stepSeconds(0.5f);
    EXPECT_NEAR(y(), 400, 0.01f);
}

TEST_F(ScrollFixture, LetGoMidFlightItGlidesOnAndSlowsDown) {
    drag({0, -150}, {0, 150}, 3); // 100 units a frame
    float atRelease = y();
    // The speed is per second, hence far above the 100 moved in a frame. Without it the checks
    // below would mean nothing, so the test ends here if it is missing.
    ASSERT_GT(scroll->velocity.y, 1000);
    world.step(3);
    EXPECT_GT(y(), atRelease);
    float v = scroll->velocity.y;
    world.step(3);
    EXPECT_LT(scroll->velocity.y, v);
}
