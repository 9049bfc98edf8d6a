#include "support/TestWorld.h"

#include "content/RTL.h"
#include "content/XMLTool.h"
#include "levelplay/GameplayController.h"
#include "levelplay/LevelSequence.h"
#include "platform/KeyValueStore.h"
#include "progress/UserInfo.h"
#include "scene/GameScene.h"

#include <gtest/gtest.h>

// The game starts its first level only once every level and the letter table are read, and plays a
// lost level again after the pause.
TEST(LevelSequence, StartsAfterLoadingAndReplaysALostLevel) {
    RTL::Reset();
    XMLTool::resetLoadState();
    testing_support::TestWorld world;
    auto parts = GameScene::build(world.scene());
    auto* sequence = world.scene().createObject("LevelSequence")->AddComponent<LevelSequence>(parts.game, 3);
    world.step(2);
    EXPECT_EQ(sequence->levelsStarted(), 0) << "nothing starts while the documents are read";
    for (int i = 0; i < 600 && sequence->levelsStarted() == 0; ++i)
        world.step();
    ASSERT_EQ(sequence->levelsStarted(), 1);
    EXPECT_TRUE(parts.game->levelsLoaded());
    EXPECT_TRUE(RTL::letters.has_value());
    EXPECT_EQ(parts.game->CurrentLevelIndex(), 3);

    world.step(30);
    parts.game->LevelEnd(); // no segment won
    world.stepSeconds(LevelSequence::kPauseAfterLevel - 0.5f);
    EXPECT_EQ(sequence->levelsStarted(), 1);
    world.stepSeconds(1.0f);
    EXPECT_EQ(sequence->levelsStarted(), 2);
    EXPECT_EQ(sequence->currentLevel(), 3);
    EXPECT_TRUE(world.logged("Level 4 ended with 0 stars"));
}

// The first level comes from the command line or the store; one past the last level plays the last
// one, so a child never starts on an empty panel.
TEST(LevelSequence, AFirstLevelPastTheLastPlaysTheLastOne) {
    const struct { int commandLine, stored; } cases[] = {{45, 0}, {-1, 1500000000}};
    for (const auto& c : cases) {
        RTL::Reset();
        XMLTool::resetLoadState();
        testing_support::TestWorld world;
        platform::KeyValueStore::instance().SetInt(UserInfo::getPrefsKey(UserInfo::Keys::LastPlayingLevel),
                                                   c.stored);
        auto parts = GameScene::build(world.scene());
        auto* sequence = world.scene()
                             .createObject("LevelSequence")
                             ->AddComponent<LevelSequence>(parts.game, c.commandLine);
        for (int i = 0; i < 600 && sequence->levelsStarted() == 0; ++i)
            world.step();
        ASSERT_EQ(sequence->levelsStarted(), 1) << c.commandLine;
        const int last = parts.game->NumOfLevels - 1;
        EXPECT_EQ(sequence->currentLevel(), last) << c.commandLine;
        EXPECT_EQ(parts.game->CurrentLevel(), parts.game->getLevelList()[static_cast<size_t>(last)].get());
        EXPECT_EQ(UserInfo::Instance->GetLastPlayingLevel(), last) << c.commandLine;
        EXPECT_EQ(parts.game->getLevelList().size(), static_cast<size_t>(parts.game->NumOfLevels));
        EXPECT_NE(parts.game->State(), GameState::None) << "the level is being played";
    }
}
