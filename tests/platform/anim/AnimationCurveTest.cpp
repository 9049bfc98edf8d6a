#include "platform/anim/AnimationCurve.h"

#include <gtest/gtest.h>

using platform::AnimationCurve;
using Key = AnimationCurve::Key;

TEST(AnimationCurve, HermiteBetweenKeysAndHeldOutside) {
    AnimationCurve flat{Key(0, 0), Key(1, 1)}; // flat tangents: smoothstep
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(flat.Evaluate(-3), 0);
    EXPECT_FLOAT_EQ(flat.Evaluate(7), 1);

    AnimationCurve line = AnimationCurve::linear(0, 10, 2, 20);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 12.5f);

    // Tangents scale with the segment's length: slope 4 over a 0.5 s segment.
    AnimationCurve steep{Key(0, 0, 0, 4), Key(0.5f, 0, 0, 0)};
    EXPECT_NEAR(steep.Evaluate(0.25f), 0.25f, 1e-6f); // h10(0.5) * dt * 4 = 0.125 * 0.5 * 4
}

TEST(AnimationCurve, PassesThroughEveryKeyInAnyInsertOrder) {
    // The mover's x curve from the ambient effects, keys given out of order.
    AnimationCurve x;
    x.addKey(Key(1, 0, -26));
    x.addKey(Key(0, -154));
    x.addKey(Key(0.5f, -98, 112));
    EXPECT_FLOAT_EQ(x.Evaluate(0), -154);
    EXPECT_FLOAT_EQ(x.Evaluate(0.5f), -98);
    EXPECT_FLOAT_EQ(x.Evaluate(1), 0);
    EXPECT_GT(x.Evaluate(0.75f), -98);

    EXPECT_EQ(AnimationCurve{}.Evaluate(1), 0);
    EXPECT_EQ((AnimationCurve{Key(2, 5)}.Evaluate(0)), 5);
}
