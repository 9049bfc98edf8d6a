#include "autoplay/MiniGameAutoplay.h"

#include "scene/LetterTracingScene.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>

namespace {

std::string tracing(uint64_t seed, int* code, std::string name = "tracing") {
    AutoplayOptions o;
    o.miniGame = std::move(name);
    o.seed = seed;
    std::ostringstream out;
    *code = runMiniGameAutoplay(o, out);
    return out.str();
}

} // namespace

TEST(MiniGameAutoplayTest, TheChildTracesEveryLetterOfTheFirstGroupAndWins) {
    int code = -1;
    const std::string out = tracing(5, &code);
    EXPECT_EQ(code, 0) << out;
    static const std::regex kTrace(R"(trace=(\S+) strokes=(\d)/(\d))");
    static const std::regex kVictory(R"(victory monster=Hypnosis letters=4 emotion=Happy panel=1)");
    std::istringstream in(out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), size_t(LetterTracingScene::kStones) + 1) << out;
    std::set<std::string> letters;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[i], m, kTrace)) << lines[i];
        EXPECT_EQ(m[2], m[3]) << "every stroke traced: " << lines[i];
        letters.insert(m[1]);
    }
    // A new child has reached the first group only: its four letters, each once.
    const auto& first = LetterTracingScene::letterGroups()[0];
    EXPECT_EQ(letters, std::set<std::string>(first.begin(), first.end()));
    EXPECT_TRUE(std::regex_match(lines.back(), kVictory)) << lines.back();

    int again = -1;
    EXPECT_EQ(tracing(5, &again), out) << "the same seed replays the same game";
}

TEST(MiniGameAutoplayTest, TheChildFeedsOneToTenInTurnAndWins) {
    int code = -1;
    const std::string out = tracing(8, &code, "count");
    EXPECT_EQ(code, 0) << out;
    std::istringstream in(out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 11u) << out;
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(lines[size_t(n - 1)], "count=" + std::to_string(n) + " fed=1");
    EXPECT_EQ(lines.back(), "victory monster=Magnet numbers=10 emotion=Happy panel=1");
}

TEST(MiniGameAutoplayTest, AMiniGameWithoutAnAutoplayIsRefused) {
    int code = -1;
    EXPECT_EQ(tracing(1, &code, "memory"), "");
    EXPECT_EQ(code, 2);
}
