/*
 * Checks how analytics reports are escaped, kept in memory and written to a file. A client built
 * with an empty path is used for its memory alone, while one with a path also writes each report
 * as a line of JSON. Setting the screen is itself a report, and it stamps the events that follow
 * until the screen changes. The file tests read the lines back through the JSON parser, and use
 * two clients on one path, one after the other, to stand for two runs of the game.
 */
#include "platform/AnalyticsClient.h"

#include "platform/Log.h"
#include "support/MiniJson.h"
#include "support/ScratchDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>

using platform::AnalyticsClient;

namespace {
struct EscapeCase {
    std::string text;
    std::string json;
};
} // namespace

// Each text is compared with its exact escaped form and then parsed back, so both the writer's
// output and its meaning are held. The nul case gives its length, 9, because a plain literal would
// end at the nul. The last literal is split in two so that the b is not read as another hex digit
// of the escape before it.
TEST(AnalyticsClient, JsonStringsAreEscapedAndReadBack) {
    const EscapeCase cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"back\\slash", R"("back\\slash")"},
        {"two\nlines\r\tend", R"("two\nlines\r\tend")"},
        {std::string("nul\0bell\x07", 9), R"("nul\u0000bell\u0007")"},
        {"Letter In Word: بيت", "\"Letter In Word: بيت\""}, // Arabic stays as UTF-8
        {"بَ", "\"بَ\""},                                     // with a combining mark
    };
    for (const auto& c : cases) {
        const std::string json = AnalyticsClient::jsonString(c.text);
        EXPECT_EQ(json, c.json);
        auto back = parseJson(json);
        ASSERT_TRUE(back) << json;
        EXPECT_EQ(back->text, c.text);
    }
    // Bytes that are not UTF-8 are replaced, so the line stays valid JSON.
    EXPECT_EQ(AnalyticsClient::jsonString("a\xff"
                                          "b"),
              R"("a\ufffdb")");
}

TEST(AnalyticsClient, MemorySinkKeepsScreensEventsAndParamsInOrder) {
    AnalyticsClient client("");
    // Logged before any screen is set, so this report must carry an empty screen.
    client.logEvent("Sel", {{"action", "Open"}, {"label", "Map"}, {"value", 0}});
    client.setScreen("Level 1 - Profile: -1");
    client.logEvent("GamePlay",
                    {{"action", "SegmentStart_Level_1"}, {"label", "Puzzle Letter: ب"}, {"value", 0}});
    client.logEvent("GamePlay",
                    {{"action", "SelectMonster Magnet Evolve_1"}, {"label", "Level_1"}, {"value", 1}});

    const auto& events = client.events();
    // Three logged events and one screen view make four, with the view at index 1 because it was
    // set second. The assert stops the test before the indexing below could run past the end.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].screen, "");
    EXPECT_EQ(events[1].name, AnalyticsClient::kScreenViewEvent);
    EXPECT_EQ(events[1].screen, "Level 1 - Profile: -1");
    EXPECT_TRUE(events[1].params.empty());
    EXPECT_EQ(events[2].screen, "Level 1 - Profile: -1");
    EXPECT_EQ(events[2].name, "GamePlay");
    ASSERT_EQ(events[2].params.size(), 3u);
    EXPECT_EQ(events[2].params[0].name, "action");
    // The value is a variant and std::get throws on the wrong type, so this also checks that the
    // label is held as a string; the plain int 1 below must likewise be held as 64 bits.
    EXPECT_EQ(std::get<std::string>(events[2].params[1].value), "Puzzle Letter: ب");
    EXPECT_EQ(events[2].params[2].name, "value");
    EXPECT_EQ(std::get<std::int64_t>(events[3].params[2].value), 1);
    EXPECT_LE(events[0].time, events[3].time);
    client.clearEvents();
    EXPECT_TRUE(client.events().empty());
    // Clearing drops the reports but not the current screen, so later events are still stamped
    // with it.
    EXPECT_EQ(client.screen(), "Level 1 - Profile: -1");
}

TEST(AnalyticsClient, FileHasOneJsonObjectPerLine) {
    ScratchDir dir;
    const std::string path = dir.file("analytics.jsonl");
    {
        AnalyticsClient client(path);
        client.setScreen("Map");
        client.logEvent("Profiles", {{"action", "Select Profile_2"}, {"label", "2"}, {"value", 0}});
    }
    {
        AnalyticsClient client(path); // a later run appends
        client.setScreen("Say \"مرحبا\"\nnext");
        client.logEvent("GamePlay", {{"label", "Puzzle Word: \\بيت"}, {"value", std::int64_t{1} << 40}});
    }

    std::ifstream in(path);
    std::vector<JsonValue> lines;
    for (std::string line; std::getline(in, line);) {
        auto v = parseJson(line);
        ASSERT_TRUE(v) << line;
        ASSERT_EQ(v->kind, JsonValue::Kind::Object);
        // The comparison includes the order of the keys, not just their presence.
        EXPECT_EQ(v->keys, (std::vector<std::string>{"time", "screen", "event", "params"}));
        EXPECT_TRUE(
            std::regex_match(v->find("time")->text, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")))
            << v->find("time")->text;
        lines.push_back(*v);
    }
    // Two runs of two reports each. The second run's screen name contains a newline, which would
    // split its reports over more lines if it were written unescaped.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].find("event")->text, "screen_view");
    EXPECT_EQ(lines[0].find("screen")->text, "Map");
    const JsonValue* params = lines[1].find("params");
    EXPECT_EQ(params->keys, (std::vector<std::string>{"action", "label", "value"}));
    EXPECT_EQ(params->find("action")->text, "Select Profile_2");
    EXPECT_EQ(params->find("value")->kind, JsonValue::Kind::Number);
    EXPECT_EQ(params->find("value")->number, 0);
    EXPECT_EQ(lines[2].find("screen")->text, "Say \"مرحبا\"\nnext");
    EXPECT_EQ(lines[3].find("screen")->text, "Say \"مرحبا\"\nnext");
    EXPECT_EQ(lines[3].find("params")->find("label")->text, "Puzzle Word: \\بيت");
    // 2 to the power 40 does not fit in 32 bits but is exact in a double, so plain equality is
    // enough.
    EXPECT_EQ(lines[3].find("params")->find("value")->number, static_cast<double>(std::int64_t{1} << 40));
}

TEST(AnalyticsClient, UnwritableFileKeepsReportingToMemory) {
    // The log is shared by the whole process, so earlier messages must go before the count below.
    // Two reports are made, yet the failure is logged once.
    platform::Log::clear();
    ScratchDir dir;
    AnalyticsClient client(dir.file("no such folder/analytics.jsonl"));
    client.setScreen("Map");
    client.logEvent("Sel");
    EXPECT_EQ(client.events().size(), 2u);
    EXPECT_EQ(platform::Log::count("Cannot write analytics"), 1u);
}

// A long day of play: the file takes every report, memory only the recent ones, newest last.
TEST(AnalyticsClient, MemoryKeepsOnlyTheRecentReports) {
    ScratchDir dir;
    // The raised size limit keeps the file from rolling over, so the line count at the end can be
    // exact.
    AnalyticsClient client(dir.file("analytics.jsonl"), 64 * AnalyticsClient::kMaxFileBytes);
    constexpr int kReports = 5 * static_cast<int>(AnalyticsClient::kMaxKeptEvents) + 7;
    for (int i = 0; i < kReports; ++i)
        client.logEvent("Report " + std::to_string(i));
    EXPECT_LE(client.events().size(), AnalyticsClient::kMaxKeptEvents);
    // Memory may be trimmed in batches, so the count is held between half the limit and the limit,
    // not to one number.
    EXPECT_GE(client.events().size(), AnalyticsClient::kMaxKeptEvents / 2);
    EXPECT_EQ(client.events().back().name, "Report " + std::to_string(kReports - 1));
    std::ifstream in(dir.file("analytics.jsonl"));
    int lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    EXPECT_EQ(lines, kReports) << "the file has them all";
}

TEST(AnalyticsClient, FileRollsOverToOneOlderFileWhenFull) {
    EXPECT_EQ(AnalyticsClient::kMaxFileBytes, 1024u * 1024u);
    ScratchDir dir;
    const std::string path = dir.file("analytics.jsonl");
    const auto lines = [](const std::string& file) {
        std::vector<std::string> out;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            EXPECT_TRUE(parseJson(line)) << line;
            out.push_back(line);
        }
        return out;
    };
    constexpr size_t kMax = 400;
    std::string firstLine;
    {
        AnalyticsClient client(path, kMax);
        for (int i = 0; i < 4; ++i)
            client.setScreen("Level " + std::to_string(i));
        firstLine = lines(path).at(0);
    }
    // getline drops the newline, so one is added back. Four reports must stay under the limit, or
    // the first run would already have rolled over and the second would not start on a part-filled
    // file.
    const size_t perLine = firstLine.size() + 1;
    ASSERT_LT(perLine * 4, kMax);
    {
        // A later run counts what the file already holds.
        AnalyticsClient client(path, kMax);
        for (int i = 4; i < 20; ++i) {
            client.setScreen("Level " + std::to_string(i));
            // Checked after every report, since a later rollover would hide a file that had grown
            // too big.
            EXPECT_LE(std::filesystem::file_size(path), kMax);
        }
        EXPECT_EQ(client.events().size(), 16u) << "memory keeps every report";
    }
    const auto older = lines(path + ".1");
    const auto newer = lines(path);
    ASSERT_FALSE(older.empty());
    ASSERT_FALSE(newer.empty());
    EXPECT_NE(older.front(), firstLine) << "the older file was replaced, not kept for ever";
    EXPECT_NE(newer.back().find("Level 19"), std::string::npos);
    // The last report of the older file comes just before the first of the newer one.
    const auto levelOf = [](const std::string& line) {
        // The 7 skips the opening quote and the six characters of the word and its space, landing
        // on the number; stoi then stops at the closing quote, so "Level 12" gives 12.
        const size_t at = line.find("\"Level ") + 7;
        return std::stoi(line.substr(at));
    };
    // Consecutive numbers across the two files show that no report is lost or written twice at the
    // rollover.
    EXPECT_EQ(levelOf(older.back()) + 1, levelOf(newer.front()));
    EXPECT_FALSE(std::filesystem::exists(path + ".2"));
}
