#pragma once
#include "platform/Math.h"

#include <vector>

// The way a dragging finger takes round the stones it must not pass over: a shortest path on a fine grid
// of the playground, straightened wherever a straight line stays clear. Points in canvas units.
class DragRoute {
public:
    // Corners from `from` (excluded) to `to` (included). Without a clear way, or when `to` itself lies in
    // a rectangle to keep out of, the straight line: the finger goes anyway, as a hurried child would.
    static std::vector<platform::Vec2> plan(platform::Vec2 from, platform::Vec2 to,
                                            const std::vector<platform::Rect>& keepOut, platform::Rect bounds,
                                            float cell = 10);

    static bool clear(platform::Vec2 a, platform::Vec2 b, const std::vector<platform::Rect>& keepOut);
};
