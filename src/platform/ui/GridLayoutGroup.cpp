/*
 * Sizes and places the active children of an object in a grid. A layout pass settles the numbers
 * of columns and rows, aligns the whole block of cells inside the padded rectangle, then turns
 * each child's running index into a cell. Every pass overwrites the children's size and their
 * local x and y, so changes made to those elsewhere last only until the next one; z is left alone.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/GameObject.h"

#include <algorithm>
#include <cmath>

namespace platform {

int GridLayoutGroup::activeChildren() const {
    int n = 0;
    for (auto& c : gameObject()->children())
        if (c->activeSelf() && !c->isDestroying()) ++n;
    return n;
}

int GridLayoutGroup::columns() const {
    int n = activeChildren();
    if (n == 0) return 0;
    switch (constraint) {
    case Constraint::FixedColumnCount:
        return std::max(1, constraintCount);
    case Constraint::FixedRowCount:
        // Division rounded up: 7 children in 3 rows need (7 + 3 - 1) / 3 = 3 columns.
        return (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
    case Constraint::Flexible: {
        float width = transform().size.x - padding.left - padding.right;
        float step = cellSize.x + spacing.x;
        // The last cell needs no spacing after it, so one spacing is added to the width: 320 wide
        // with cells of 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps rounding
        // from losing a column that fits exactly. A step of zero or less puts all children in one
        // row.
        int fit = step > 0 ? static_cast<int>(std::floor((width + spacing.x + 0.001f) / step)) : n;
        return std::clamp(fit, 1, n);
    }
    }
    return 1;
}

int GridLayoutGroup::rows() const {
    int n = activeChildren(), cols = columns();
    if (cols == 0) return 0;
    // The fixed count holds even when the children do not fill all the rows, so alignment reckons
    // with the empty ones.
    if (constraint == Constraint::FixedRowCount) return std::max(1, constraintCount);
    return (n + cols - 1) / cols;
}

void GridLayoutGroup::layout() {
    int n = activeChildren(), cols = columns(), rowCount = rows();
    // Without children the column count is 0, and the cell arithmetic below would divide by it.
    if (n == 0) return;
    if (startAxis == Axis::Vertical && constraint == Constraint::Flexible) {
        // Columns first: as many rows as fit, then as many columns as needed.
        float height = transform().size.y - padding.top - padding.bottom;
        float step = cellSize.y + spacing.y;
        rowCount = std::clamp(
            step > 0 ? static_cast<int>(std::floor((height + spacing.y + 0.001f) / step)) : n, 1, n);
        cols = (n + rowCount - 1) / rowCount;
    }
    Rect r = transform().localRect();
    float blockW = cols * cellSize.x + (cols - 1) * spacing.x;
    float blockH = rowCount * cellSize.y + (rowCount - 1) * spacing.y;
    int a = static_cast<int>(childAlignment);
    // Relies on the enum listing three columns for each of three rows: MiddleRight is 5, so x is
    // (5 % 3) * 0.5 = 1 and y is (5 / 3) * 0.5 = 0.5.
    float alignX = (a % 3) * 0.5f, alignY = (a / 3) * 0.5f;
    float left = r.x + padding.left + (r.width - padding.left - padding.right - blockW) * alignX;
    // Y grows upwards, so this is the block's upper edge and rows are counted down from it.
    float top = r.y + r.height - padding.top - (r.height - padding.top - padding.bottom - blockH) * alignY;
    bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

    int i = 0;
    for (auto& child : gameObject()->children()) {
        if (!child->activeSelf() || child->isDestroying()) continue;
        // With 3 columns, index 4 lands in column 1 of row 1; filling columns first with 2 rows,
        // it lands in column 2 of row 0.
        int col = startAxis == Axis::Horizontal ? i % cols : i / rowCount;
        int row = startAxis == Axis::Horizontal ? i / cols : i % rowCount;
        // Mirrors within the whole block, so an incomplete row leaves its gap on the left.
        if (fromRight) col = cols - 1 - col;
        if (fromBottom) row = rowCount - 1 - row;
        Transform& t = child->transform;
        t.size = cellSize;
        float cx = left + col * (cellSize.x + spacing.x);
        float cy = top - row * (cellSize.y + spacing.y) - cellSize.y;
        // cx and cy are the cell's lower-left corner, while the position is where the pivot sits;
        // a pivot of 0.5 moves it half a cell in.
        t.localPosition.x = cx + t.pivot.x * cellSize.x;
        t.localPosition.y = cy + t.pivot.y * cellSize.y;
        ++i;
    }
}

} // namespace platform
