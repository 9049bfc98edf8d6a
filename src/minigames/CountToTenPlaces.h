#pragma once
#include "platform/Math.h"

#include <vector>

// Where the number tiles of count to ten may appear: places spread over the screen, apart from each
// other, clear of the monster, its mouth and the corner buttons, and with the whole tile on the screen,
// so a finger always reaches it. Places are tile centres in canvas units.
class CountToTenPlaces {
public:
    struct Area {
        // The part of the screen a tile may cover.
        platform::Rect screen;
        // What a tile must not cover (the monster, its mouth, the title, the buttons).
        std::vector<platform::Rect> keepClear;
        platform::Vec2 tile{};
        // Room left between two tiles and between a tile and what it keeps clear of.
        float gap = 0;
    };

    // Up to `count` places drawn at random; fewer when the free area has no room for more.
    static std::vector<platform::Vec2> layout(const Area& area, int count);
    // The rectangle a tile covers at a place.
    static platform::Rect tileAt(platform::Vec2 place, platform::Vec2 tile);
    static bool overlap(const platform::Rect& a, const platform::Rect& b, float gap);

private:
    // One go at drawing the places one after another; early places may leave no room for the last.
    static std::vector<platform::Vec2> attemptLayout(const Area& area, int count);
};
