#include "levelplay/LevelPlayWorld.h"

#include "content/XMLTool.h"
#include "platform/Resources.h"
#include "support/ScratchDir.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

Level oneSegmentLevel() {
    Level level;
    level.Segments.push_back(LevelPlayWorld::segment({"a"}, {LevelPlayWorld::stone("a", "1")}));
    return level;
}

// Refused documents are remembered by the world's game: each test starts with none.
class LevelIndexTest : public ::testing::Test {
protected:
    void TearDown() override { platform::Resources::setRoot(ALIFBA_ASSETS_DIR); }
    int storedLevel() { return w.world.userInfo->GetLastPlayingLevel(); }

    LevelPlayWorld w;
};

} // namespace

// An index from the command line, the store or a button is clamped to the shipped levels before it is
// stored, and asking for a level past them neither grows the level list nor reads anything.
TEST_F(LevelIndexTest, AnIndexFromOutsideIsClampedToTheLevelsThatExist) {
    const int last = w.game().NumOfLevels - 1;
    const struct {
        int asked, played;
    } cases[] = {{7, 7}, {last, last}, {75, last}, {1500000000, last}, {INT_MAX, last}, {-3, 0}};
    for (const auto& c : cases) {
        w.game().CurrentLevelIndex(c.asked);
        EXPECT_EQ(w.game().CurrentLevelIndex(), c.played) << c.asked;
        EXPECT_EQ(storedLevel(), c.played) << c.asked;
    }
    EXPECT_EQ(w.game().getLevel(2000000000), nullptr);
    EXPECT_EQ(w.game().getLevel(w.game().NumOfLevels), nullptr);
    EXPECT_EQ(w.game().getLevelList().size(), static_cast<size_t>(w.game().NumOfLevels));
}

// A level whose document was refused is stepped over to the nearest playable one, forward first; past
// the last level the nearest playable one below it is played.
TEST_F(LevelIndexTest, ARefusedLevelIsSkippedToTheNearestPlayableOne) {
    w.setLevel(0, oneSegmentLevel());
    w.setLevel(2, oneSegmentLevel());
    w.setLevel(5, oneSegmentLevel());
    // Every other level document is missing.
    ScratchDir empty;
    platform::Resources::setRoot(empty.path());
    const struct { int asked, played; } cases[] = {{1, 2}, {3, 2}, {4, 5}, {45, 5}, {1500000000, 5}, {0, 0}};
    for (const auto& c : cases) {
        w.game().CurrentLevelIndex(c.asked);
        EXPECT_EQ(w.game().CurrentLevelIndex(), c.played) << c.asked;
        EXPECT_EQ(storedLevel(), c.played) << c.asked;
    }
    EXPECT_FALSE(XMLTool::isLevelPlayable(1));
    EXPECT_FALSE(XMLTool::isLevelPlayable(w.game().NumOfLevels - 1));
    EXPECT_EQ(w.game().getLevelList().size(), static_cast<size_t>(w.game().NumOfLevels));
}
