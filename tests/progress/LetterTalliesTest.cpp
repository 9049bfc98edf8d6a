/*
 * Checks how single answers add up to a letter's tally, and how tallies turn into a mastery,
 * mixed-up pairs and the letters to practise next. The tests of the rules build their tallies in
 * memory with tallyOf. The tests of storage go through a key-value store, so the text form of a
 * tally is covered as well. Those tests each open their own store in their own scratch directory
 * and share no keys.
 */
#include "progress/LetterTallies.h"
#include "platform/KeyValueStore.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>
#include <string>

using K = MonsterInputType;
using M = LetterMastery;

namespace {
// "RRW": right, right, wrong, oldest first.
LetterTally tallyOf(const std::string& outcomes, const std::string& fed = "ت") {
    LetterTally t;
    // Any character but R counts as wrong, and only a wrong outcome names the letter that was fed
    // instead.
    for (char c : outcomes)
        LetterTallies::add(t, {K::Letter, c == 'R', c == 'R' ? "" : fed, 1.5f});
    return t;
}
} // namespace

// Mastery looks at five outcomes at most and needs at least three. RRRW is 3 of 4, or 75%, and
// still Learning; WRRRR is 4 of 5, or 80%, and already Knows.
TEST(LetterTallies, MasteryFollowsTheRecentOutcomes) {
    const struct {
        const char* outcomes;
        M expected;
    } cases[] = {
        {"", M::NotMet},
        {"R", M::Learning},
        {"RR", M::Learning}, // two are not enough to be sure
        {"RRR", M::Knows},   // three of three
        {"RRW", M::Learning},
        {"RRRW", M::Learning},         // three of four
        {"WRRRR", M::Knows},           // four of the last five
        {"RRRRRWW", M::Learning},      // three of the last five
        {"WWWWWWWWWWRRRRR", M::Knows}, // only the last five count
        {"RRRRRRRRRRRRRRRRRRRRW", M::Knows},
        {"RRRRRRRRRRRRRRRRRRRWW", M::Learning},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LetterTallies::mastery(tallyOf(c.outcomes)), c.expected) << c.outcomes;
}

TEST(LetterTallies, KeepsTheLastTwentyOutcomesAndCountsThemAll) {
    ScratchDir dir;
    platform::KeyValueStore store(dir.file("progress.sqlite"));
    // The outcomes 0, 5, 10, 15 and 20 are wrong, so 5 are wrong and 20 right. The seconds carry
    // i, which shows below which outcomes were kept.
    for (int i = 0; i < 25; ++i)
        LetterTallies::record(store, 1, "ب", {K::SoundLetter, i % 5 != 0, i % 5 != 0 ? "" : "ت", float(i)});
    const LetterTally t = LetterTallies::read(store, 1, "ب");
    EXPECT_EQ(t.right, 20);
    EXPECT_EQ(t.wrong, 5);
    EXPECT_EQ(t.confusedWith.at("ت"), 5);
    // An assertion that stops the test, since front() and back() of an empty list are undefined.
    ASSERT_EQ(t.recent.size(), LetterTallies::kRecent);
    EXPECT_EQ(t.recent.front().seconds, 5.f) << "the five oldest went";
    EXPECT_EQ(t.recent.back().seconds, 24.f);
    EXPECT_EQ(t.recent.front().kind, K::SoundLetter);
    EXPECT_FALSE(t.recent.front().right);
    EXPECT_EQ(t.recent.front().fed, "ت");
}

TEST(LetterTallies, AProfilesTalliesStayItsOwn) {
    ScratchDir dir;
    platform::KeyValueStore store(dir.file("progress.sqlite"));
    LetterTallies::record(store, 1, "ب", {K::Letter, true, "", 2});
    // A negative profile number has tallies of its own too, and the wrong answer must not reach
    // profile 1.
    LetterTallies::record(store, -1, "ب", {K::Letter, false, "ت", 3});
    for (int other : {0, 2, 3})
        EXPECT_TRUE(LetterTallies::letters(store, other).empty()) << other;
    EXPECT_EQ(LetterTallies::read(store, 1, "ب").right, 1);
    EXPECT_EQ(LetterTallies::read(store, 1, "ب").wrong, 0);
    EXPECT_EQ(LetterTallies::read(store, -1, "ب").wrong, 1);
    EXPECT_EQ(store.Entries("U_").size(), 0u) << "no key of the progress family is used";
}

TEST(LetterTallies, MixedUpPairsCountBothWaysAndTheWeakestAreToPractise) {
    std::map<std::string, LetterTally> tallies;
    tallies["ب"] = tallyOf("WRRRR", "ت");      // knows it now
    tallies["ت"] = tallyOf("WWWR", "ب");       // learning, a quarter right
    tallies["س"] = tallyOf("WRRW", "ش");       // learning, half right
    tallies["ج"] = tallyOf("WRRRRRRRRR", "ح"); // knows it
    // A pair is counted from both sides: one wrong answer for ب and three for ت make 4.
    const auto pairs = LetterTallies::confusions(tallies, 3);
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[0].a + pairs[0].b, "بت");
    EXPECT_EQ(pairs[0].count, 4);
    EXPECT_EQ(pairs[1].a + pairs[1].b, "سش");
    EXPECT_EQ(pairs[1].count, 2);
    EXPECT_EQ(pairs[2].a + pairs[2].b, "جح");
    EXPECT_EQ(pairs[2].count, 1);
    EXPECT_EQ(LetterTallies::confusions(tallies, 1).size(), 1u);

    // Letters the child knows are left out and the rest come lowest share first: ت with 1 of 4,
    // then س with 2 of 4.
    const std::vector<std::string> next = LetterTallies::practiseNext(tallies, 3);
    EXPECT_EQ(next, (std::vector<std::string>{"ت", "س", "ا"})) << "then the first letter not met yet";
}

TEST(LetterTallies, AStoredTallyTheGameNeverWroteStartsAgain) {
    ScratchDir dir;
    platform::KeyValueStore store(dir.file("progress.sqlite"));
    LetterTally full = tallyOf("RRRRRRRRRRRRRRRRRRRR");
    std::string tooMany = LetterTallies::encode(full);
    // Puts one outcome more into the list of a full tally. The ten characters must stand in the
    // encoded text without spaces, or find returns npos and replace throws.
    tooMany.replace(tooMany.find("\"recent\":["), 10, "\"recent\":[{\"kind\":\"Letter\",\"right\":true},");
    for (const std::string& text :
         {std::string("not json"), std::string("{\"right\":-1,\"wrong\":0,\"recent\":[]}"),
          std::string("{\"right\":1,\"wrong\":0,\"recent\":[{\"kind\":\"Dance\",\"right\":true}]}"),
          std::string(
              "{\"right\":1,\"wrong\":0,\"recent\":[{\"kind\":\"Letter\",\"right\":true,\"seconds\":-2}]}"),
          tooMany,
          // Deep below a member the tally does not read: an export would write it out by recursion.
          "{\"right\":1,\"wrong\":0,\"recent\":[],\"x\":" + std::string(100000, '[') +
              std::string(100000, ']') + "}"}) {
        // Each text overwrites the one before under the same key, and reading it must give an
        // empty tally, not a partly filled one.
        store.SetString(LetterTallies::key(0, "ب"), text);
        EXPECT_EQ(LetterTallies::read(store, 0, "ب"), LetterTally{}) << text.substr(0, 80);
    }
    EXPECT_EQ(LetterTallies::decode(LetterTallies::encode(full)), full);
}
