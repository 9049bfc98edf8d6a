#include "support/ScratchDir.h"

#include "platform/Resources.h"
#include "platform/backends/sdl/SdlSpriteCache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

using platform::SdlSpriteCache;

TEST(SdlSpriteCache, AMovingSpriteTakesAFewSizesRoundedUpAndARestingOneToThePixel) {
    std::set<int> grid;
    for (int px = 300; px <= 340; ++px) {
        EXPECT_EQ(SdlSpriteCache::sizeStep(px), px);
        const int step = SdlSpriteCache::sizeStep(px, true);
        EXPECT_GE(step, px);
        EXPECT_LE(step, px * 1.041 + 1) << px;
        grid.insert(step);
    }
    // A monster breathing between 300 and 340 pixels is rasterised at three or four sizes, not forty.
    EXPECT_LE(grid.size(), 4u);
    for (int px : {1, 12, 24}) // small sprites stay exact: a pixel is already a lot of their size
        EXPECT_EQ(SdlSpriteCache::sizeStep(px, true), px);
    EXPECT_EQ(SdlSpriteCache::sizeStep(9000, true), 4096);
}

// A bubble that pops up grows through a dozen sizes in a dozen frames: once its resting picture is held, the
// pop draws from that instead of rasterising every size it passes.
TEST(SdlSpriteCache, APopUpDrawsFromTheRestingPictureItHolds) {
    ScratchDir assets;
    const auto oldRoot = platform::Resources::root();
    platform::Resources::setRoot(assets.path());
    std::ofstream(assets.file("bubble.svg"))
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="320" height="240">)"
        << R"(<ellipse cx="160" cy="120" rx="150" ry="110" fill="#fff"/></svg>)";
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 400, 300, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
        SdlSpriteCache cache(renderer);
        auto frames = [&](int count, auto size) {
            for (int f = 1; f <= count; ++f) {
                cache.get("bubble", size(f).x, size(f).y);
                cache.endFrame();
            }
        };
        auto resting = [](int) { return SDL_Point{320, 240}; };
        auto popping = [](int f) { return SDL_Point{320 * f / 12, 240 * f / 12}; };
        frames(200, resting);
        const size_t held = cache.textureCount();
        frames(12, popping);
        EXPECT_LE(cache.textureCount(), held + 2) << "only the first tiny sizes are rasterised";
        frames(200, resting);
        // Slow changes (a monster breathing) still take their own sizes.
        SDL_Texture* rest = cache.get("bubble", 320, 240);
        cache.endFrame();
        EXPECT_NE(cache.get("bubble", 318, 239), rest);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    platform::Resources::setRoot(oldRoot);
}
