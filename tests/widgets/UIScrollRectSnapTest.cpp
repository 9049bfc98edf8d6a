/*
 * Checks how a snapping scroll view picks a cell and moves to it. Each test builds its own scene
 * with five cells in a row. The first test hands positions straight to the snap component and
 * reads index and target without running frames; the second moves the real scroll position and
 * lets time pass before looking where the view rests.
 */
#include "support/TestWorld.h"

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "widgets/UIScrollRectSnap.h"

#include <gtest/gtest.h>

using platform::Vec2;

namespace {

// A 400x400 view on a row of five 400x400 cells: 1600 units to scroll, a quarter of that per cell.
struct SnapWorld {
    testing_support::TestWorld world;
    platform::ScrollRect* scroll = nullptr;
    UIScrollRectSnap* snap = nullptr;

    SnapWorld() {
        platform::GameObject* canvas = world.scene().createObject("Canvas");
        canvas->AddComponent<platform::Canvas>();
        platform::GameObject* view = canvas->createChild("View");
        view->transform.size = {400, 400};
        view->AddComponent<platform::Image>();
        scroll = view->AddComponent<platform::ScrollRect>();
        scroll->vertical = false;
        platform::GameObject* content = view->createChild("Content");
        content->transform.size = {2000, 400};
        auto* grid = content->AddComponent<platform::GridLayoutGroup>();
        grid->cellSize = {400, 400};
        for (int i = 0; i < 5; ++i)
            content->createChild("Cell " + std::to_string(i));
        scroll->content = content;
        snap = view->AddComponent<UIScrollRectSnap>();
        snap->gridLayoutGroup = grid;
        // Comes last, once content, cells and grid are wired up, because the first test reads the
        // cell count and spacing without another step.
        world.step();
    }
};

} // namespace

TEST(UIScrollRectSnap, PicksTheNearestCellWithTiesToTheSmaller) {
    SnapWorld w;
    EXPECT_EQ(w.snap->Elements(), 5);
    // Five cells leave four gaps, so neighbours lie 1 / 4 apart.
    EXPECT_FLOAT_EQ(w.snap->NormalizedPosition().x, 0.25f);
    // 0.125 is midway between cells 0 and 1 and goes to 0, while 0.13 is already nearer 0.25.
    // Positions outside 0..1 end at the outer cells.
    struct Case {
        float at;
        int index;
    } cases[] = {{0.1f, 0}, {0.125f, 0}, {0.13f, 1}, {0.375f, 1},
                 {0.6f, 2}, {0.9f, 4},   {1.3f, 4},  {-0.2f, 0}};
    for (auto c : cases) {
        w.snap->OnValueChanged({c.at, 0});
        EXPECT_EQ(w.snap->index, c.index) << c.at;
        EXPECT_FLOAT_EQ(w.snap->target.x, 0.25f * c.index) << c.at;
    }
    w.snap->Index(9);
    EXPECT_EQ(w.snap->index, 5) << "clamped to the number of cells";
    w.snap->Index(-1);
    EXPECT_EQ(w.snap->index, 0);
}

TEST(UIScrollRectSnap, ASlowViewGlidesToItsNearestCellOrToTheLockedOne) {
    SnapWorld w;
    w.scroll->setHorizontalNormalizedPosition(0.32f); // the view hears it and picks cell 1
    w.world.stepSeconds(2);
    EXPECT_NEAR(w.scroll->horizontalNormalizedPosition(), 0.25f, 1e-3f);
    EXPECT_EQ(w.snap->index, 1);

    // The way from 0.25 to 0.75 passes cell 2 at 0.5, which must not replace the 3 set here.
    w.snap->Index(3);
    w.snap->LockByIndex(true);
    w.world.stepSeconds(2);
    EXPECT_NEAR(w.scroll->horizontalNormalizedPosition(), 0.75f, 1e-3f) << "locked: the cell it was told";
    EXPECT_EQ(w.snap->index, 3) << "its own moves do not pick another cell";
}
