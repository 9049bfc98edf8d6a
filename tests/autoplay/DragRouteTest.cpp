#include "autoplay/DragRoute.h"

#include <gtest/gtest.h>

using platform::Rect;
using platform::Vec2;

namespace {
const Rect kPlayground{-640, -400, 1280, 800};

// Every point of the polyline, sampled finely, stays out of the rectangles.
bool staysOut(Vec2 from, const std::vector<Vec2>& route, const std::vector<Rect>& keepOut) {
    for (Vec2 corner : route) {
        if (!DragRoute::clear(from, corner, keepOut)) return false;
        from = corner;
    }
    return true;
}
} // namespace

TEST(DragRouteTest, GoesStraightWhenClearAndRoundWhatIsInTheWay) {
    const std::vector<Rect> wall{{-75, -200, 150, 400}};
    EXPECT_EQ(DragRoute::plan({-300, 300}, {300, 300}, wall, kPlayground), (std::vector<Vec2>{{300, 300}}));

    const auto round = DragRoute::plan({-300, 0}, {300, 0}, wall, kPlayground);
    ASSERT_GT(round.size(), 1u);
    EXPECT_EQ(round.back(), (Vec2{300, 0}));
    EXPECT_TRUE(staysOut({-300, 0}, round, wall));

    // Two stones side by side with a corridor between them: the way threads it.
    const std::vector<Rect> pair{{-75, -300, 150, 290}, {-75, 10, 150, 290}};
    const auto threaded = DragRoute::plan({-300, 0}, {300, 0}, pair, kPlayground);
    EXPECT_TRUE(staysOut({-300, 0}, threaded, pair));
}

TEST(DragRouteTest, AWayRoundACornerDoesNotClipIt) {
    // Stones of a playground as a drag met them: the shortest way hugs the corner of the first one.
    const std::vector<Rect> stones{
        {101, -34, 158, 158}, {-139, 111, 158, 158}, {291, -324, 158, 158}, {101, -324, 158, 158}};
    const auto way = DragRoute::plan({360, 145}, {-469, -198}, stones, kPlayground);
    EXPECT_EQ(way.back(), (Vec2{-469, -198}));
    EXPECT_TRUE(staysOut({360, 145}, way, stones));
}

TEST(DragRouteTest, AGoalInsideAStoneOrWalledInIsApproachedStraight) {
    const std::vector<Rect> onGoal{{200, -50, 100, 100}};
    EXPECT_EQ(DragRoute::plan({-300, 0}, {250, 0}, onGoal, kPlayground), (std::vector<Vec2>{{250, 0}}));
    const std::vector<Rect> fence{{-100, -400, 20, 800}};
    EXPECT_EQ(DragRoute::plan({-300, 0}, {300, 0}, fence, kPlayground), (std::vector<Vec2>{{300, 0}}));
}
