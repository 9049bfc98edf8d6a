/*
 * Draws random tile centres and keeps those whose tile stays at least the gap away from the
 * forbidden rectangles and from the tiles placed before it. layout repeats whole attempts and
 * returns the fullest, stopping early once one has all the places asked for.
 */
#include "minigames/CountToTenPlaces.h"

#include "platform/Random.h"

using platform::Rect;
using platform::Vec2;

namespace {
// Random draws per place in one attempt, and fresh attempts before the layout settles for fewer places.
constexpr int kTriesPerPlace = 200, kAttempts = 20;
} // namespace

Rect CountToTenPlaces::tileAt(Vec2 place, Vec2 tile) {
    return {place.x - tile.x / 2, place.y - tile.y / 2, tile.x, tile.y};
}

bool CountToTenPlaces::overlap(const Rect& a, const Rect& b, float gap) {
    // Rectangles clash when their spans cross on both axes. With width 100 and gap 20, tiles at x
    // = 0 and x = 110 cross, as 110 < 120; at x = 120 they do not.
    return a.x < b.x + b.width + gap && b.x < a.x + a.width + gap && a.y < b.y + b.height + gap &&
           b.y < a.y + a.height + gap;
}

std::vector<Vec2> CountToTenPlaces::layout(const Area& area, int count) {
    std::vector<Vec2> best;
    for (int attempt = 0; attempt < kAttempts && int(best.size()) < count; ++attempt) {
        std::vector<Vec2> places = attemptLayout(area, count);
        if (places.size() > best.size()) best = std::move(places);
    }
    return best;
}

std::vector<Vec2> CountToTenPlaces::attemptLayout(const Area& area, int count) {
    std::vector<Vec2> places;
    // The span is how far a centre can move: a screen from 0 to 1000 and a tile 200 wide leave
    // 800, so centres run from 100 to 900. A negative span means the tile does not fit, and no
    // place is returned.
    const float spanX = area.screen.width - area.tile.x, spanY = area.screen.height - area.tile.y;
    if (spanX < 0 || spanY < 0) return places;
    // The limit ends the search when the free room is used up: 10 places allow 2000 draws in one
    // attempt.
    for (int tries = 0; int(places.size()) < count && tries < count * kTriesPerPlace; ++tries) {
        const Vec2 at{area.screen.x + area.tile.x / 2 + platform::Random::Range(0.f, spanX),
                      area.screen.y + area.tile.y / 2 + platform::Random::Range(0.f, spanY)};
        const Rect covers = tileAt(at, area.tile);
        bool free = true;
        for (const Rect& clear : area.keepClear)
            free = free && !overlap(covers, clear, area.gap);
        for (const Vec2& other : places)
            free = free && !overlap(covers, tileAt(other, area.tile), area.gap);
        if (free) places.push_back(at);
    }
    return places;
}
