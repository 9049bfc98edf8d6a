/*
 * Moves one figure between the three places held by MonsterPosition, at once or as a glide over
 * several frames, and checks where it stands on the way.
 */
#include "monsters/MonsterPosition.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

TEST(MonsterPosition, JumpsOrGlidesToEachScreensPlace) {
    testing_support::TestWorld world;
    auto* figure = world.scene().createObject("monster");
    auto* pos = figure->AddComponent<MonsterPosition>();
    pos->GameScreen = {1, 0};
    pos->EndScreen = {-0.2f, 0};
    pos->NewMonsterScreen = {3, 3};
    // Starting off the plane at z = 2 shows that a jump replaces the whole position.
    figure->transform.localPosition = {0, 0.5f, 2};

    pos->setNewMonsterPosition();
    EXPECT_EQ(figure->transform.position(), (platform::Vec3{3, 3, 0}));
    pos->setGamePosition(false);
    EXPECT_EQ(figure->transform.position(), (platform::Vec3{1, 0, 0}));

    // 1.2 units at ten units a second.
    pos->setEndPosition(true);
    // 0.05 seconds cover 0.5 units, from 1 to 0.5.
    world.stepSeconds(0.05f, 0.05f);
    EXPECT_NEAR(figure->transform.position().x, 0.5f, 1e-4f);
    EXPECT_TRUE(pos->needUpdate);
    // The remaining 0.7 units need 0.07 seconds, so this is enough to arrive and clear needUpdate.
    world.stepSeconds(0.1f, 0.05f);
    EXPECT_FALSE(pos->needUpdate);
    EXPECT_LT(platform::Vec3::distance(figure->transform.position(), {-0.2f, 0, 0}), 0.001f);
}
