/*
 * Finds a way for a dragged point round a set of rectangles. The straight line is tried first, and
 * a grid is laid over the bounds only when that line is blocked. The search then runs from cell to
 * cell, the cells are walked back from the goal, and the chain is cut down to the few corners
 * needed. One sampled line test serves all three stages, and nothing is kept between calls.
 */
#include "autoplay/DragRoute.h"

#include <algorithm>
#include <cmath>
#include <queue>

using platform::Rect;
using platform::Vec2;

namespace {

bool blocked(Vec2 p, const std::vector<Rect>& keepOut) {
    return std::any_of(keepOut.begin(), keepOut.end(), [p](const Rect& r) { return r.contains(p); });
}

} // namespace

// The start point is not sampled, so a finger already inside a rectangle can still leave it; the
// end point is. A length of 10 gives ceil(2.5) = 3 samples, and a length of zero still gives one,
// which keeps the division valid.
bool DragRoute::clear(Vec2 a, Vec2 b, const std::vector<Rect>& keepOut) {
    // Sampled finer than any stone is wide, so no sample can step over one.
    constexpr float kSample = 4;
    const float length = Vec2::distance(a, b);
    const int samples = std::max(1, static_cast<int>(std::ceil(length / kSample)));
    for (int i = 1; i <= samples; ++i)
        if (blocked(a + (b - a) * (static_cast<float>(i) / static_cast<float>(samples)), keepOut))
            return false;
    return true;
}

std::vector<Vec2> DragRoute::plan(Vec2 from, Vec2 to, const std::vector<Rect>& keepOut, Rect bounds,
                                  float cell) {
    if (clear(from, to, keepOut) || blocked(to, keepOut)) return {to};
    const int columns = std::max(1, static_cast<int>(bounds.width / cell));
    const int rows = std::max(1, static_cast<int>(bounds.height / cell));
    // Clamping puts points outside the bounds, or in a leftover strip narrower than a cell, into
    // the nearest edge cell, so the index always fits the arrays.
    auto cellOf = [&](Vec2 p) {
        const int c = std::clamp(static_cast<int>((p.x - bounds.x) / cell), 0, columns - 1);
        const int r = std::clamp(static_cast<int>((p.y - bounds.y) / cell), 0, rows - 1);
        return r * columns + c;
    };
    auto centre = [&](int i) {
        return Vec2{bounds.x + (static_cast<float>(i % columns) + 0.5f) * cell,
                    bounds.y + (static_cast<float>(i / columns) + 0.5f) * cell};
    };
    const int start = cellOf(from), goal = cellOf(to);

    // A* over the eight neighbours of a cell.
    const size_t n = static_cast<size_t>(columns * rows);
    std::vector<float> cost(n, INFINITY);
    std::vector<int> cameFrom(n, -1);
    using Open = std::pair<float, int>;
    std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
    cost[static_cast<size_t>(start)] = 0;
    open.push({Vec2::distance(centre(start), to), start});
    bool found = false;
    while (!open.empty()) {
        const int at = open.top().second;
        open.pop();
        if (at == goal) {
            found = true;
            break;
        }
        const int c = at % columns, r = at / columns;
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                const int nc = c + dc, nr = r + dr;
                if ((dc == 0 && dr == 0) || nc < 0 || nr < 0 || nc >= columns || nr >= rows) continue;
                // The goal cell is let through untested because its centre may be covered while
                // `to` is free, and `to` replaces that centre in the route.
                const int next = nr * columns + nc;
                // A step between two free cell centres can still clip the corner of a stone.
                if (next != goal && (blocked(centre(next), keepOut) ||
                                     !clear(at == start ? from : centre(at), centre(next), keepOut)))
                    continue;
                const float step = (dc != 0 && dr != 0) ? 1.4142f * cell : cell;
                const float through = cost[static_cast<size_t>(at)] + step;
                // A cell may be queued more than once; a stale entry popped later improves no
                // neighbour and dies out here.
                if (through >= cost[static_cast<size_t>(next)]) continue;
                cost[static_cast<size_t>(next)] = through;
                cameFrom[static_cast<size_t>(next)] = at;
                open.push({through + Vec2::distance(centre(next), to), next});
            }
    }
    if (!found) return {to};

    std::vector<Vec2> cells;
    // Start and goal in the same cell leave -1 here, so the route is just `to`.
    for (int i = cameFrom[static_cast<size_t>(goal)]; i >= 0 && i != start;
         i = cameFrom[static_cast<size_t>(i)])
        cells.push_back(centre(i));
    std::reverse(cells.begin(), cells.end());
    cells.push_back(to);
    // Straighten: from each corner, on to the farthest point still in plain sight.
    std::vector<Vec2> route;
    Vec2 here = from;
    size_t i = 0;
    while (i < cells.size()) {
        // The next cell is taken without a test, so every round advances and the loop ends.
        size_t far = i;
        while (far + 1 < cells.size() && clear(here, cells[far + 1], keepOut))
            ++far;
        route.push_back(cells[far]);
        here = cells[far];
        i = far + 1;
    }
    return route;
}
