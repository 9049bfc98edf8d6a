#include "progress/CurriculumMigration.h"
#include "support/ScratchDir.h"

#include "content/LevelFiles.h"
#include "content/XMLLevel.h"
#include "platform/KeyValueStore.h"
#include "progress/ProfileTransfer.h"
#include "progress/UserInfo.h"
#include "support/ProgressWorld.h"

#include <climits>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace cm = curriculum_migration;
using Entries = std::vector<platform::KeyValueStore::Entry>;

namespace {

// A store as the game of the first curriculum left it: profile 1 won the first 23 of the forty levels
// (stars 1 to 3), plays level 23, and has a monster and a traced letter; profile 2 never played.
void writeFirstCurriculum(platform::KeyValueStore& store) {
    for (int i = 0; i < 23; ++i)
        store.SetInt("U_1_LevelStars_" + std::to_string(i), 1 + i % 3);
    store.SetInt("U_1_LevelOpenIndex", 23);
    store.SetInt("U_1_LastPlayingLevel", 23);
    store.SetString("U_1_Monster_1", "Magnet");
    store.SetInt("U_1_LetterTraced_1576", 1);
    store.SetString("U_2_Monster_1", "Magnet");
}

} // namespace

// The levels of each group are more today, and an old level lands in its own group, in order, so no two
// old levels share a new one; the group sizes are those of the shipped levels.
TEST(CurriculumMigrationTest, AnOldLevelLandsAtItsPlaceInItsGroup) {
    std::vector<int> groupOf;
    const LevelFiles files = LevelFiles::find(ALIFBA_ASSETS_DIR);
    for (int i = 0; i < files.count; ++i) {
        std::ifstream in(std::string(ALIFBA_ASSETS_DIR) + "/" + LevelFiles::kFolder + "/" +
                         LevelFiles::fileName(i));
        std::ostringstream text;
        text << in.rdbuf();
        XMLLevel doc;
        ASSERT_FALSE(XMLLevel::read(text.str(), LevelFiles::fileName(i), doc));
        groupOf.push_back(doc.LettersGroup);
    }
    std::array<int, 6> today{};
    for (int group : groupOf)
        ++today[group - 1];
    EXPECT_EQ(today, cm::kTodayGroups);

    int old = 0;
    for (int g = 0; g < 6; ++g)
        for (int r = 0; r < cm::kFirstGroups[g]; ++r, ++old) {
            const int now = cm::levelOf(old);
            EXPECT_EQ(groupOf.at(now), g + 1) << old;
            if (old > 0) {
                EXPECT_GT(now, cm::levelOf(old - 1)) << old;
            }
        }
    EXPECT_EQ(cm::levelOf(0), 0);
    EXPECT_EQ(cm::levelOf(39), 56);
    EXPECT_EQ(cm::levelOf(40), 60) << "all forty won: all sixty open";
    EXPECT_EQ(cm::levelOf(INT_MAX), INT_MAX);
}

// Every star moves to its level's new place and none is lost; the open and last played levels move
// the same way, so every level open before is open after; nothing else changes; a second run changes
// nothing, and a profile without level keys gets none.
TEST(CurriculumMigrationTest, StoredProgressMovesOnceAndLosesNoStar) {
    ScratchDir dir;
    platform::KeyValueStore store(dir.file("progress.sqlite"));
    writeFirstCurriculum(store);
    store.SetInt("U_10_LevelStars_5", 3); // not profile 1's, though its key starts alike

    EXPECT_TRUE(cm::run(store, 1));
    int stars = 0, keys = 0;
    for (const auto& e : store.Entries("U_1_LevelStars_")) {
        stars += std::get<int>(e.value);
        ++keys;
    }
    EXPECT_EQ(keys, 23);
    EXPECT_EQ(stars, 7 * (1 + 2 + 3) + 1 + 2);
    for (int i = 0; i < 23; ++i)
        EXPECT_EQ(store.GetInt("U_1_LevelStars_" + std::to_string(cm::levelOf(i))), 1 + i % 3) << i;
    const int open = store.GetInt("U_1_LevelOpenIndex");
    EXPECT_EQ(open, cm::levelOf(23));
    for (int i = 0; i <= 23; ++i)
        EXPECT_LE(cm::levelOf(i), open) << "old level " << i << " is locked again";
    EXPECT_EQ(store.GetInt("U_1_LastPlayingLevel"), cm::levelOf(23));
    EXPECT_EQ(store.GetString("U_1_Monster_1"), "Magnet");
    EXPECT_EQ(store.GetInt("U_1_LetterTraced_1576"), 1);
    EXPECT_EQ(store.GetInt("U_1_Curriculum"), cm::kCurriculum);
    EXPECT_EQ(store.GetInt("U_10_LevelStars_5"), 3);

    const Entries after = store.Entries("U_");
    EXPECT_FALSE(cm::run(store, 1));
    EXPECT_FALSE(cm::run(store, 2)) << "no level keys: nothing to move";
    EXPECT_EQ(store.Entries("U_"), after);
    // The curriculum fact alone is no progress of a child.
    store.SetInt("U_3_Curriculum", cm::kCurriculum);
    EXPECT_FALSE(ProfileTransfer::HasProgress(store, 3));
}

// An export of the first curriculum's game is moved as it is imported; one of today's is taken as it is.
TEST(CurriculumMigrationTest, AnImportOfTheFirstCurriculumIsMoved) {
    ScratchDir dir;
    platform::KeyValueStore store(dir.file("progress.sqlite"));
    writeFirstCurriculum(store);
    const std::string file = dir.file("old.json");
    ASSERT_TRUE(ProfileTransfer::Export(store, 1, file).ok);
    ASSERT_TRUE(ProfileTransfer::Import(store, 3, file).ok);
    EXPECT_EQ(store.GetInt("U_3_LevelStars_" + std::to_string(cm::levelOf(22))), 1 + 22 % 3);
    EXPECT_EQ(store.GetInt("U_3_LevelOpenIndex"), cm::levelOf(23));

    const std::string today = dir.file("today.json");
    ASSERT_TRUE(ProfileTransfer::Export(store, 3, today).ok);
    ASSERT_TRUE(ProfileTransfer::Import(store, 0, today).ok);
    EXPECT_EQ(store.Entries("U_0_LevelStars_").size(), 23u);
    EXPECT_EQ(store.GetInt("U_0_LevelOpenIndex"), cm::levelOf(23)) << "moved only once";
}

// Progress today's game writes says which curriculum it counts in, so it is never moved.
TEST(CurriculumMigrationTest, ProgressWrittenTodayIsNeverMoved) {
    const struct {
        const char* what;
        std::function<void(UserInfo&)> play;
    } writes[] = {
        {"stars", [](UserInfo& u) { u.SetLevelStarsIfNewRecord(12, 2); }},
        {"open level", [](UserInfo& u) { u.SetHighestOpenLevel(12); }},
        {"level played last", [](UserInfo& u) { u.SetLastPlayingLevel(12); }},
    };
    for (const auto& write : writes) {
        testing_support::ProgressWorld world;
        testing_support::ProgressWorld::useProfile(2);
        auto& store = platform::KeyValueStore::instance();
        write.play(*world.userInfo);
        const auto before = store.Entries("U_2_");
        EXPECT_FALSE(cm::run(store, 2)) << write.what;
        EXPECT_EQ(store.Entries("U_2_"), before) << write.what;
        EXPECT_EQ(store.GetInt("U_2_Curriculum"), cm::kCurriculum) << write.what;
    }
}
