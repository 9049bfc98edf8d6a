#include "app/GameProcess.h"

#include "platform/KeyValueStore.h"
#include "progress/CurriculumMigration.h"

#include <gtest/gtest.h>
#include <string>

using app_test::GameRun;
using app_test::runGame;

// A store the game of the forty levels wrote opens on today's levels: the child's stars are on the
// levels at the same places, every level open before is open and the
// level played last is at its new place; a second start moves nothing again.
TEST(GameCurriculumMigration, AStoreOfTheFortyLevelsOpensOnTodaysWithNoLevelLost) {
    ScratchDir data;
    {
        platform::KeyValueStore store(data.file("progress.sqlite"));
        store.SetInt("LastProfileId", 0);
        for (int i = 0; i < 30; ++i)
            store.SetInt("U_0_LevelStars_" + std::to_string(i), 3 - i % 3);
        store.SetInt("U_0_LevelOpenIndex", 30);
        store.SetInt("U_0_LastPlayingLevel", 29);
    }
    GameRun first = runGame("--headless --frames 5 --data-dir " + data.path());
    ASSERT_EQ(first.status, 0) << first.err;
    {
        platform::KeyValueStore store(data.file("progress.sqlite"));
        for (int i = 0; i < 30; ++i)
            EXPECT_EQ(store.GetInt("U_0_LevelStars_" + std::to_string(curriculum_migration::levelOf(i))),
                      3 - i % 3)
                << i;
        EXPECT_EQ(store.GetInt("U_0_LevelOpenIndex"), curriculum_migration::levelOf(30));
        EXPECT_EQ(store.GetInt("U_0_LastPlayingLevel"), curriculum_migration::levelOf(29));
    }
    GameRun again = runGame("--headless --frames 5 --data-dir " + data.path());
    ASSERT_EQ(again.status, 0) << again.err;
    platform::KeyValueStore store(data.file("progress.sqlite"));
    EXPECT_EQ(store.Entries("U_0_LevelStars_").size(), 30u);
    EXPECT_EQ(store.GetInt("U_0_LevelStars_" + std::to_string(curriculum_migration::levelOf(29))), 1);
    EXPECT_EQ(store.GetInt("U_0_LevelOpenIndex"), curriculum_migration::levelOf(30));
}
