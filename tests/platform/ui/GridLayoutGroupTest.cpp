/*
 * Checks where a grid layout puts its children, with positions worked out from the panel's centre
 * and y pointing up. The fixture builds a panel with five cells; tests change the settings and run
 * the layout directly, by a frame or by a forced canvas update, before they read positions.
 */
#include "support/TestWorld.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::TestWorld;

namespace {
struct GridFixture : ::testing::Test {
    TestWorld world;
    GameObject* panel = nullptr;
    GridLayoutGroup* grid = nullptr;
    void SetUp() override {
        panel = world.scene().createObject("panel");
        panel->transform.size = {350, 300}; // x -175..175, y -150..150
        grid = panel->AddComponent<GridLayoutGroup>();
        grid->cellSize = {100, 50};
        grid->spacing = {10, 10};
        // The order is left, right, top, bottom: the first cell starts 20 in from the left and 30
        // down from the top.
        grid->padding = {20, 0, 30, 0};
        for (int i = 0; i < 5; ++i)
            panel->createChild("cell" + std::to_string(i));
    }
    // This is the place of the child's pivot, which is the centre of the cell unless a test moves
    // it.
    Vec2 at(int i) const { return panel->child(i)->transform.localPosition.xy(); }
};
} // namespace

TEST_F(GridFixture, FillsRowsFromTheUpperLeftInsideThePadding) {
    grid->layout();
    EXPECT_EQ(grid->columns(), 3); // (350 - 20 + 10) / 110
    EXPECT_EQ(grid->rows(), 2);
    // The cell's left edge is -175 + 20 and its top 150 - 30, and half a cell further in lies
    // (-105, 95).
    EXPECT_EQ(at(0), Vec2(-105, 95));
    EXPECT_EQ(at(2), Vec2(115, 95));
    EXPECT_EQ(at(4), Vec2(5, 35));
    EXPECT_EQ(panel->child(4)->transform.size, Vec2(100, 50));
}

TEST_F(GridFixture, RespectsConstraintsAlignmentPivotsAndSkipsInactiveChildren) {
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->padding = {};
    grid->childAlignment = GridLayoutGroup::Alignment::UpperCenter;
    panel->child(1)->SetActive(false);
    panel->child(0)->transform.pivot = {0, 0};
    grid->layout();
    // Block of two columns is 210 wide, centred: left edge at -105.
    EXPECT_EQ(at(0), Vec2(-105, 100)); // lower-left pivot of the first cell
    EXPECT_EQ(at(2), Vec2(55, 125));   // the inactive child takes no cell
    EXPECT_EQ(at(4), Vec2(55, 65));
    EXPECT_EQ(grid->rows(), 2);

    grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1; // one row, as many columns as children
    // The answer follows the new constraint without another layout, and counts just the four
    // active children.
    EXPECT_EQ(grid->columns(), 4);
}

TEST_F(GridFixture, LaysOutEveryFrameAndOnDemand) {
    world.step();
    EXPECT_EQ(at(4), Vec2(5, 35));
    panel->createChild("late");
    Canvas::ForceUpdateCanvases();
    // The sixth cell takes the last place in the second row, two strides of 110 right of -105.
    EXPECT_EQ(at(5), Vec2(115, 35));
}
