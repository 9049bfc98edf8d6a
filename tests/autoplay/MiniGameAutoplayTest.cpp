#include "autoplay/MiniGameAutoplay.h"

#include "platform/Text.h"
#include "scene/LetterTracingScene.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>

namespace {

std::string run(uint64_t seed, int* code, std::string name = "tracing") {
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
    const std::string out = run(5, &code);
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
    EXPECT_EQ(run(5, &again), out) << "the same seed replays the same game";
}

TEST(MiniGameAutoplayTest, TheChildRemembersTheCardsItHasSeenAndMatchesEveryPair) {
    int code = -1;
    const std::string out = run(3, &code, "memory");
    EXPECT_EQ(code, 0) << out;
    static const std::regex kMove(R"(memory=(\S+)\+(\S+) match=([01]))");
    static const std::regex kVictory(R"(victory monster=Fire pairs=6 moves=(\d+) emotion=Happy panel=1)");
    std::istringstream in(out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_GE(lines.size(), 7u) << out;
    int matches = 0, misses = 0;
    std::set<std::string> letters;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[i], m, kMove)) << lines[i];
        (m[3] == "1" ? matches : misses) += 1;
        // The stone of a word with a hamza on its alef (أرنب) shows أ, the alef the child has traced.
        if (m[3] == "1")
            letters.insert(
                platform::text::nfd(m[1].str().size() < m[2].str().size() ? m[1].str() : m[2].str())
                    .substr(0, 2));
    }
    EXPECT_EQ(matches, 6) << out;
    // A new child draws the couples of the first group, whose letters are those it traces first.
    const auto& first = LetterTracingScene::letterGroups()[0];
    EXPECT_EQ(letters, std::set<std::string>(first.begin(), first.end())) << out;
    EXPECT_GT(misses, 0) << "a child's memory is not perfect: " << out;
    // Twelve cards turned in 6 pairs at best; a child who forgets needs more, but not endlessly many.
    EXPECT_LT(misses, 20) << out;
    std::smatch won;
    ASSERT_TRUE(std::regex_match(lines.back(), won, kVictory)) << lines.back();
    EXPECT_EQ(std::stoi(won[1]), matches + misses);

    int again = -1;
    EXPECT_EQ(run(3, &again, "memory"), out) << "the same seed replays the same game";
}

TEST(MiniGameAutoplayTest, TheChildPetsTheZonesInTheOrderOfTheirLessonsAndWins) {
    int code = -1;
    const std::string out = run(3, &code, "petting");
    EXPECT_EQ(code, 0) << out;
    std::istringstream in(out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // Eight pats end the game: one line each, and the victory.
    ASSERT_EQ(lines.size(), 9u) << out;
    static const std::regex kPet(R"(pet=(Belly|Head|HandLeft|HandRight) (tap|stroke))");
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        EXPECT_TRUE(std::regex_match(lines[i], kPet)) << lines[i];
    // A new child follows the lessons: the belly is tapped, the head stroked, then each hand tapped.
    EXPECT_EQ(lines[0], "pet=Belly tap");
    EXPECT_EQ(lines[1], "pet=Head stroke");
    EXPECT_EQ(lines[2], "pet=HandLeft tap");
    EXPECT_EQ(lines[3], "pet=HandRight tap");
    EXPECT_EQ(lines.back(), "victory monster=Ice pats=8 emotion=Happy panel=1");
}

TEST(MiniGameAutoplayTest, TheChildFeedsOneToTenInTurnAndWins) {
    int code = -1;
    const std::string out = run(8, &code, "count");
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
    EXPECT_EQ(run(1, &code, "hopscotch"), "");
    EXPECT_EQ(code, 2);
}
