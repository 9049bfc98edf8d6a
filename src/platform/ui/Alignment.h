#pragma once

namespace platform {

// Where content sits inside a rectangle: text in a label, cells in a grid.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

} // namespace platform
