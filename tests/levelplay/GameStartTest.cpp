#include "support/TestWorld.h"

#include "content/RTL.h"
#include "content/TextShaper.h"
#include "levelplay/GameplayController.h"
#include "platform/AnalyticsClient.h"
#include "scene/GamePanelScene.h"

#include <gtest/gtest.h>

// At start the game reads every shipped level and the letter table over a few frames, and from then on
// the words it shows are joined.
TEST(GameStart, ReadsTheShippedLevelsAndTheLetterTable) {
    RTL::Reset();
    TextShaper::install(nullptr);
    testing_support::TestWorld world;
    auto parts = GamePanelScene::build(world.scene());
    EXPECT_EQ(TextShaper::Fix("بيت"), "بيت") << "nothing is joined before the table is read";
    world.step(200);
    auto& levels = parts.game->getLevelList();
    ASSERT_EQ(static_cast<int>(levels.size()), parts.game->NumOfLevels);
    for (size_t i = 0; i < levels.size(); ++i)
        EXPECT_TRUE(levels[i]) << "level index " << i;
    EXPECT_EQ(TextShaper::Fix("بيت"), "\uFE91\uFEF4\uFE96");
    EXPECT_TRUE(world.logged("Loaded Time: "));
}
