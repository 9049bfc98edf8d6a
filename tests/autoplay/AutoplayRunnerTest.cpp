#include "autoplay/AutoplayRunner.h"

#include "content/Level.h"
#include "levelplay/GameplayController.h"
#include "monsters/Monster.h"
#include "progress/UserInfo.h"

#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace {

std::string autoplay(int levels, float mistakes, uint64_t seed, int* code = nullptr) {
    AutoplayOptions o;
    o.levels = levels;
    o.mistakes = mistakes;
    o.seed = seed;
    std::ostringstream out;
    const int result = runAutoplay(o, out);
    if (code) *code = result;
    return out.str();
}

struct Line {
    int level, stars, score, won, total, boosters;
    std::string monster;
    int stage, gauge, cost, ready, bonus;
};

std::vector<Line> lines(const std::string& out) {
    static const std::regex kLine(
        R"(level=(\d+) stars=(\d) score=(\d+) segments=(\d)/(\d) boosters=(\d+) monster=(\w+) stage=(\d) gauge=(\d+)/(\d+) ready=([01]) bonus=(\d+))");
    std::vector<Line> found;
    std::istringstream in(out);
    for (std::string text; std::getline(in, text);) {
        std::smatch m;
        EXPECT_TRUE(std::regex_match(text, m, kLine)) << text;
        if (m.empty()) continue;
        found.push_back({std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5]),
                         std::stoi(m[6]), m[7], std::stoi(m[8]), std::stoi(m[9]), std::stoi(m[10]),
                         std::stoi(m[11]), std::stoi(m[12])});
    }
    return found;
}

} // namespace

TEST(AutoplayRunnerTest, WithoutMistakesTheFirstLevelsAreWonWholly) {
    int code = -1;
    const auto played = lines(autoplay(3, 0, 7, &code));
    EXPECT_EQ(code, 0);
    ASSERT_EQ(played.size(), 3u);
    for (size_t i = 0; i < played.size(); ++i) {
        EXPECT_EQ(played[i].level, static_cast<int>(i) + 1);
        EXPECT_EQ(played[i].won, played[i].total) << played[i].level;
        // Five segments, none lost or run out: the stars table gives three.
        EXPECT_EQ(played[i].stars, 3) << played[i].level;
        EXPECT_GT(played[i].score, 0);
        // The second level always holds a segment for the chest's stones, and the child catches some.
        if (i == 1) {
            EXPECT_GT(played[i].bonus, 0);
            EXPECT_EQ(played[i].bonus % 51, 0) << "51 points a stone on the second level";
            EXPECT_GT(played[i].score, played[i].bonus);
        }
        EXPECT_LE(played[i].gauge, played[i].cost) << played[i].level;
        // Every won level feeds the monster: it grows a stage or its gauge fills further.
        if (i > 0 && !played[i - 1].ready) {
            EXPECT_GT(played[i].stage * 100000 + played[i].gauge,
                      played[i - 1].stage * 100000 + played[i - 1].gauge)
                << played[i].level;
        }
    }
}

TEST(AutoplayRunnerTest, WithEveryMistakeEverySegmentIsLost) {
    for (const Line& l : lines(autoplay(3, 1, 7))) {
        EXPECT_EQ(l.won, 0) << l.level;
        EXPECT_EQ(l.stars, 0) << l.level;
    }
}

TEST(AutoplayRunnerTest, TheSameSeedReplaysTheSameRun) {
    const std::string first = autoplay(2, 0.5f, 11);
    EXPECT_EQ(lines(first).size(), 2u);
    EXPECT_EQ(autoplay(2, 0.5f, 11), first);
}

TEST(AutoplayRunnerTest, AMissingLevelIsSkippedAndAStuckOneAbandoned) {
    AutoplayOptions o;
    o.seed = 1;
    o.levelTimeLimit = 2; // no level ends this soon
    AutoplayRunner runner(o);
    ASSERT_TRUE(runner.prepare());
    const auto missing = runner.playLevel(1000);
    EXPECT_EQ(AutoplayRunner::describe(missing), "level=1001 skipped");
    const auto stuck = runner.playLevel(0);
    EXPECT_EQ(AutoplayRunner::describe(stuck), "level=1 abandoned");
    EXPECT_LT(stuck.gameSeconds, 2.1f);
    // The child leaves a stuck level through pause, map and yes, and takes the next one from the map.
    EXPECT_EQ(AutoplayRunner::describe(runner.playLevel(1)), "level=2 abandoned");
    EXPECT_EQ(runner.game().CurrentLevelIndex(), 1);
}

// Level 12 brings Magnet and level 20 Fire: the child meets each on the new friend's screen, presses OK
// and plays on, by the next button or by the map.
TEST(AutoplayRunnerTest, AWonMonsterIsMetOnTheWayToTheNextLevel) {
    AutoplayOptions o;
    o.seed = 3;
    AutoplayRunner runner(o);
    ASSERT_TRUE(runner.prepare());
    const struct { int won, then; } ways[] = {{11, 12}, {19, 21}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.won);
        const auto won = runner.playLevel(way.won);
        ASSERT_GT(won.stars, 0) << AutoplayRunner::describe(won);
        auto monster = runner.game().getLevel(way.won)->CollectableMonster;
        ASSERT_TRUE(monster) << "the level names its monster";
        EXPECT_FALSE(UserInfo::Instance->HasCollectedFriend(*monster)) << "not before the screen";
        const auto next = runner.playLevel(way.then);
        EXPECT_EQ(next.outcome, AutoplayRunner::LevelResult::Outcome::Played)
            << AutoplayRunner::describe(next);
        EXPECT_TRUE(UserInfo::Instance->HasCollectedFriend(*monster));
    }
}

namespace {
// Runs in which a grown monster, failed once too often, complains at a lost level's end: the child
// taps the status popup's close button, and play goes on with the next level from the map.
class AutoplayStatusPopupTest : public testing::TestWithParam<uint64_t> {};
} // namespace

TEST_P(AutoplayStatusPopupTest, EveryLevelIsPlayedPastAnUnhappyMonstersStatus) {
    int code = -1;
    const std::string out = autoplay(40, 0.3f, GetParam(), &code);
    EXPECT_EQ(code, 0) << out;
    EXPECT_EQ(lines(out).size(), 40u) << out;
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayStatusPopupTest,
                         testing::Values(1, 3, 7, 10, 11, 20, 21, 23, 24, 27, 29),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });
