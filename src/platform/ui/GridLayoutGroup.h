#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/Alignment.h"

namespace platform {

// Places the active children in a grid of equal cells inside this object's rectangle: each child gets
// the cell size and sits in its cell (its pivot respected). Cells fill rows first from the start corner
// unless `startAxis` says columns; the block of cells is aligned inside the padded rectangle.
class GridLayoutGroup : public Component {
public:
    PLATFORM_CLONEABLE(GridLayoutGroup)

    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    using Alignment = platform::Alignment;
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{};
    Padding padding;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Alignment childAlignment = Alignment::UpperLeft;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Places the children now; it also happens every frame and before drawing.
    void layout();
    // Columns and rows the current children take.
    int columns() const;
    int rows() const;

    void OnEnable() override { layout(); }
    void Update() override { layout(); }

private:
    int activeChildren() const;
};

} // namespace platform
