#include "platform/backends/sdl/SdlSpriteCache.h"

#include <gtest/gtest.h>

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
