/*
 * Checks that reseeding repeats the same draws and that ranges keep their bounds.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>
#include <set>

using platform::Random;

TEST(Random, SeedPinsEveryDrawAndRangesKeepTheirBounds) {
    Random::seed(42);
    float a = Random::value();
    int b = Random::Range(0, 10);
    Random::seed(42);
    EXPECT_EQ(Random::value(), a);
    EXPECT_EQ(Random::Range(0, 10), b);

    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7) << "the top of an integer range is excluded";
        seen.insert(v);
        float f = Random::Range(-1.5f, 2.5f);
        ASSERT_GE(f, -1.5f);
        ASSERT_LE(f, 2.5f);
        float u = Random::value();
        ASSERT_GE(u, 0.f);
        ASSERT_LE(u, 1.f);
    }
    // The values 3, 4, 5 and 6 must all turn up in the 2000 draws.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed integer range gives its first argument.
    EXPECT_EQ(Random::Range(5, 2), 5);
}
