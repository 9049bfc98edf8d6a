/*
 * Plays short levels in a test world while the analytics client writes to a scratch file, then
 * reads that file back and compares it with the reports expected. ReportedPlay ties the two ends
 * together: it points the client at a fresh file, holds the level world, and turns each JSON line
 * into a Row. Two tests drive the game through won, lost and interrupted segments, and the last
 * one calls the reporter directly. The rows come in file order, so a comparison checks the
 * sequence of reports as well as their content.
 */
#include "levelplay/LevelPlayWorld.h"
#include "support/MiniJson.h"

#include "platform/AnalyticsClient.h"
#include "platform/DataFolder.h"
#include "services/Analitics.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// What one line of the analytics file says, flattened for comparison: screens by name, events by
// their name, action, label and value.
struct Row {
    std::string event;
    std::string screenOrAction;
    std::string label;
    double value = 0;
    // Compares the value as an exact double, so expected values have to be ones a double holds
    // without rounding.
    bool operator==(const Row&) const = default;
};

// Lets googletest print a readable row when a comparison fails; it has to stay in Row's namespace
// to be found.
std::ostream& operator<<(std::ostream& out, const Row& r) {
    return out << "{" << r.event << ", " << r.screenOrAction << ", " << r.label << ", " << r.value << "}";
}

// Level play writing its reports to the analytics file of the test's scratch data folder.
struct ReportedPlay {
    // Named after the running test, so tests do not share a file, though several plays within one
    // test do.
    std::string path = platform::dataFolder() + "/analytics-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".jsonl";
    LevelPlayWorld w;
    ReportedPlay() {
        // A test that loops builds a new play on the same path each time, so the rows of the round
        // before have to go before the new client is installed. A file that is not there is no
        // error.
        std::filesystem::remove(path);
        platform::AnalyticsClient::setInstance(std::make_unique<platform::AnalyticsClient>(path));
    }

    std::vector<Row> rows() const {
        std::vector<Row> out;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) {
            auto v = parseJson(line);
            EXPECT_TRUE(v) << line;
            // A line that does not parse fails the test but does not end the reading, so the rows
            // after it still show in the comparison.
            if (!v) continue;
            const std::string event = v->find("event")->text;
            if (event == platform::AnalyticsClient::kScreenViewEvent) {
                // A screen view has no label or value of its own, so the row gets an empty label
                // and 0, as the expected rows spell out.
                out.push_back({event, v->find("screen")->text, "", 0});
                continue;
            }
            const JsonValue* params = v->find("params");
            // Compared as an ordered list: a key that is missing, added or in another place fails
            // here.
            EXPECT_EQ(params->keys, (std::vector<std::string>{"action", "label", "value"})) << line;
            out.push_back({event, params->find("action")->text, params->find("label")->text,
                           params->find("value")->number});
        }
        return out;
    }
};

// Makes one segment per letter, each with a single stone that carries the letter. {"a", "b"} gives
// two segments, so one can be won and the other lost.
Level levelOf(std::vector<std::string> letters, MonsterInputType kind = MonsterInputType::Letter) {
    Level level;
    level.monsterInputType = kind;
    level.SegmentTime = 2;
    for (auto& l : letters)
        level.Segments.push_back(LevelPlayWorld::segment({l}, {LevelPlayWorld::stone(l, "1")}));
    return level;
}

// Wins the current segment as the monster does when it has eaten a right letter.
void winSegment(LevelPlayWorld& w) {
    // The flag goes up before the check, and the state returns to idle last; the caller then waits
    // for the segment to end.
    w.game().isSegmentComplete = true;
    w.game().CheckIfSegmentWin(nullptr);
    w.game().SetState(GameState::SegmentIdle);
}

} // namespace

TEST(AnaliticsTest, LevelPlayReportsItsScreenAndEverySegmentToTheFile) {
    struct Case {
        // Counted from 0, while the reports count from 1: index 2 is sent as "Level 3". The
        // profile number is sent unchanged, even -1.
        int levelIndex;
        int profile;
        MonsterInputType kind;
        std::vector<Row> expected;
    };
    const std::vector<Case> cases{
        // The first level of a child who never chose a profile.
        {0,
         -1,
         MonsterInputType::Letter,
         {{"screen_view", "Level 1 - Profile: -1", "", 0},
          {"GamePlay", "SegmentStart_Level_1", "Puzzle Letter: a", 0},
          {"GamePlay", "SegmentSuccess_Level_1", "Puzzle Letter: a", 0},
          {"GamePlay", "SegmentStart_Level_1", "Puzzle Letter: b", 0},
          {"GamePlay", "SegmentFail_Level_1", "Puzzle Letter: b", 0},
          // One segment won of two: no star, so the level end reports a lost level.
          {"screen_view", "Level 1 Fail - Profile: -1", "", 0},
          {"GamePlay", "LevelFail_1", "1 puzzles", 0}}},
        {2,
         2,
         MonsterInputType::Word,
         {{"screen_view", "Level 3 - Profile: 2", "", 0},
          {"GamePlay", "SegmentStart_Level_3", "Puzzle Word: a", 0},
          {"GamePlay", "SegmentSuccess_Level_3", "Puzzle Word: a", 0},
          {"GamePlay", "SegmentStart_Level_3", "Puzzle Word: b", 0},
          {"GamePlay", "SegmentFail_Level_3", "Puzzle Word: b", 0},
          {"screen_view", "Level 3 Fail - Profile: 2", "", 0},
          {"GamePlay", "LevelFail_3", "1 puzzles", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level index " + std::to_string(c.levelIndex));
        ReportedPlay play;
        LevelPlayWorld& w = play.w;
        // Chosen before the level loads, because the first row, the level's screen view, already
        // names the profile.
        testing_support::ProgressWorld::useProfile(c.profile);
        w.setLevel(c.levelIndex, levelOf({"a", "b"}, c.kind));
        w.world.step();
        w.game().LoadLevel(c.levelIndex);
        // Each wait is bounded and asserted, so a game that gets stuck fails at that step and not
        // later with a confusing list of rows.
        ASSERT_TRUE(w.stepUntil(GameState::SegmentIdle, 2));
        winSegment(w);
        ASSERT_TRUE(w.stepUntil(GameState::EndSegment, 4));
        // Idle again means that the second segment has begun, which writes its own start row.
        ASSERT_TRUE(w.stepUntil(GameState::SegmentIdle, 2));
        // Nobody plays the second: it runs out and is lost.
        ASSERT_TRUE(w.stepUntil(GameState::EndSegment, 5));
        // The whole list is compared, so a report sent twice or out of turn fails as much as a
        // wrong one.
        EXPECT_EQ(play.rows(), c.expected);
    }
}

TEST(AnaliticsTest, ASegmentEndingInAnyStateButTheWinAnimationIsAFail) {
    for (GameState state : {GameState::SegmentIdle, GameState::CollectLetters, GameState::EatingLetter,
                            GameState::SegmentLoseAnimation, GameState::LevelWinAnimation}) {
        SCOPED_TRACE(static_cast<int>(state));
        ReportedPlay play;
        LevelPlayWorld& w = play.w;
        w.setLevel(0, levelOf({"a", "b"}));
        w.world.step();
        w.game().LoadLevel(0);
        ASSERT_TRUE(w.stepUntil(GameState::SegmentIdle, 2));
        // The state is forced, not played to, so that EndSegment is judged by the state it finds
        // alone.
        w.game().SetState(state);
        w.game().EndSegment();
        const auto rows = play.rows();
        // The level's screen view, the segment's start and its end. Asserted, because the next
        // line reads the third row.
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[2], (Row{"GamePlay", "SegmentFail_Level_1", "Puzzle Letter: a", 0}));
    }
}

TEST(AnaliticsTest, EnumsAreSentByTheirMemberNames) {
    ReportedPlay play;
    auto* analitics = Analitics::Instance.get();
    ASSERT_TRUE(analitics) << "the game scene has its reporter";
    analitics->treckScreen("Map");
    analitics->treckEvent(AnaliticsCategory::Sel, AnaliticsAction::Open, "Map", 0);
    // An action may also be free text, which is sent as it stands, with its space and underscore.
    analitics->treckEvent(AnaliticsCategory::Profiles, "Select Profile_2", "2", 0);
    analitics->treckEvent(AnaliticsCategory::TracingGame, AnaliticsAction::End, "x", 7);
    // 2 to the 40th does not fit 32 bits, so a narrowed value would show; a double still holds it
    // exactly.
    analitics->treckEvent(AnaliticsCategory::GamePlay, AnaliticsAction::SelectMonster, "Level_1",
                          std::int64_t{1} << 40);
    EXPECT_EQ(play.rows(), (std::vector<Row>{{"screen_view", "Map", "", 0},
                                             {"Sel", "Open", "Map", 0},
                                             {"Profiles", "Select Profile_2", "2", 0},
                                             {"TracingGame", "End", "x", 7},
                                             {"GamePlay", "SelectMonster", "Level_1",
                                              static_cast<double>(std::int64_t{1} << 40)}}));
    const std::vector<std::pair<AnaliticsAction, const char*>> actions{
        {AnaliticsAction::LevelStart, "LevelStart"},
        {AnaliticsAction::LevelSuccess, "LevelSuccess"},
        {AnaliticsAction::LevelFail, "LevelFail"},
        {AnaliticsAction::SegmentStart, "SegmentStart"},
        {AnaliticsAction::SegmentSuccess, "SegmentSuccess"},
        {AnaliticsAction::SegmentFail, "SegmentFail"},
        {AnaliticsAction::SelectMonster, "SelectMonster"},
        {AnaliticsAction::Start, "Start"},
        {AnaliticsAction::End, "End"},
        {AnaliticsAction::Open, "Open"}};
    // Compares the characters, not the pointers, and asks for the names directly without sending
    // anything.
    for (auto& [action, text] : actions)
        EXPECT_STREQ(Analitics::name(action), text);
}
