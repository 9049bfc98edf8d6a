#include "tools/CurriculumRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Level = CurriculumRules::Level;
using Kind = MonsterInputType;

const std::vector<std::string> kAll = {"ا", "ب", "ت", "ث", "ج", "ح", "خ", "د", "ذ", "ر", "ز", "س", "ش", "ص",
                                       "ض", "ط", "ظ", "ع", "غ", "ف", "ق", "ك", "ل", "م", "ن", "ه", "و", "ي"};

Segment asking(std::vector<std::string> required, std::vector<std::string> all = {}) {
    Segment s;
    s.MonsterRequiredLetters = std::move(required);
    s.MonsterAllLetters = std::move(all);
    return s;
}

Level letters(Kind kind, int group, const std::vector<std::string>& asked, int hide = -1) {
    Level l{"", kind, group, hide, {}};
    for (const auto& letter : asked)
        l.segments.push_back(asking({letter}));
    return l;
}

std::vector<std::string> split(const std::string& word) {
    std::vector<std::string> out;
    for (size_t i = 0; i < word.size(); i += 2) // every letter here takes two bytes
        out.push_back(word.substr(i, 2));
    return out;
}

Level words(Kind kind, int group, const std::vector<std::string>& asked, int hide = -1) {
    Level l{"", kind, group, hide, {}};
    for (const auto& word : asked)
        l.segments.push_back(asking(split(word)));
    return l;
}

// LetterInWord: each word with the place of the asked letter.
Level inWords(int group, const std::vector<std::pair<std::string, size_t>>& asked) {
    Level l{"", Kind::LetterInWord, group, -1, {}};
    for (const auto& [word, place] : asked) {
        auto all = split(word);
        const std::string letter = all[place];
        all[place] = "X";
        l.segments.push_back(asking({letter}, all));
    }
    return l;
}

// Names the files level0.xml, level1.xml... and runs the rules.
std::vector<std::string> run(std::vector<Level> levels, const CurriculumRules::WordList& list) {
    for (size_t i = 0; i < levels.size(); ++i)
        levels[i].file = "level" + std::to_string(i) + ".xml";
    return CurriculumRules::check(levels, list);
}

// The lines of one rule.
std::vector<std::string> of(const std::vector<std::string>& lines, const std::string& rule) {
    std::vector<std::string> out;
    for (const auto& line : lines)
        if (line.find(CurriculumRules::kRuleTag + rule + ")") != std::string::npos) out.push_back(line);
    return out;
}

const CurriculumRules::WordList kWords = {{"باب", "door"}, {"بابا", "daddy"}, {"بيت", "house"}};

} // namespace

// A word needs every letter taught in its group or an earlier one; a letter of a later group or one no
// letter level asks fails, and so do ة and لا until a letter level asks them.
TEST(CurriculumRulesTest, AWordUsesOnlyTaughtLetters) {
    const Level taught = letters(Kind::Letter, 1, {"ا", "ب"});
    EXPECT_TRUE(of(run({taught, words(Kind::Word, 1, {"باب", "بابا"})}, kWords), "taught letters").empty());
    const auto lines =
        of(run({taught, words(Kind::Word, 1, {"باب", "بيت"}), letters(Kind::Letter, 2, {"ت", "ي"})}, kWords),
           "taught letters");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(
        lines[0].rfind("level1.xml: segment 2: teaching rule (taught letters): the word بيت needs ت ي", 0),
        0u)
        << lines[0];
    // Asked later in the same group counts: the group has taught it by its end.
    EXPECT_TRUE(of(run({taught, words(Kind::Word, 1, {"بيت"}), letters(Kind::Letter, 1, {"ت", "ي"})}, kWords),
                   "taught letters")
                    .empty());
    // ة and لا are letters of their own to teach.
    const CurriculumRules::WordList more = {{"بطة", "duck"}, {"بلاط", "tiles"}};
    const auto special =
        of(run({letters(Kind::Letter, 1, {"ب", "ط", "ل", "ا"}), words(Kind::Word, 1, {"بطة", "بلاط"})}, more),
           "taught letters");
    ASSERT_EQ(special.size(), 2u);
    EXPECT_NE(special[0].find("needs ة"), std::string::npos) << special[0];
    EXPECT_NE(special[1].find("needs لا"), std::string::npos) << special[1];
    EXPECT_TRUE(of(run({letters(Kind::Letter, 1, {"ب", "ط", "ل", "ا", "ة"}), letters(Kind::Letter, 1, {"لا"}),
                        words(Kind::Word, 1, {"بطة", "بلاط"})},
                       more),
                   "taught letters")
                    .empty());
    // A LetterInWord word is held to the same rule, and harakat are no letters.
    EXPECT_EQ(of(run({taught, inWords(1, {{"بيت", 0}})}, kWords), "taught letters").size(), 1u);
    Level vocalised = words(Kind::Word, 1, {});
    vocalised.segments.push_back(asking({"بَ", "ا", "بْ"}));
    EXPECT_TRUE(of(run({taught, vocalised}, kWords), "taught letters").empty());
}

// A word of a level must be in the word list, and no two words of the list may mean one thing.
TEST(CurriculumRulesTest, LevelWordsComeFromTheListOfPicturableThings) {
    const Level taught = letters(Kind::Letter, 1, {"ا", "ب", "ت", "ي", "و", "م"});
    const auto lines = of(run({taught, words(Kind::Word, 1, {"باب", "يوم"})}, kWords), "level words");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("level1.xml: segment 2: teaching rule (level words): يوم", 0), 0u) << lines[0];
    CurriculumRules::WordList synonyms = kWords;
    synonyms["بوابة"] = "door";
    const auto same = of(run({taught}, synonyms), "level words");
    ASSERT_EQ(same.size(), 1u);
    EXPECT_NE(same[0].find("both mean \"door\""), std::string::npos) << same[0];
}

// A sound level asks only letters that a Letter or LetterInWord level before it has asked.
TEST(CurriculumRulesTest, SoundLevelsComeAfterTheLettersAreHeard) {
    const auto early = of(run({letters(Kind::SoundLetter, 1, {"ا"}), letters(Kind::Letter, 1, {"ا", "ب"}),
                               words(Kind::SoundWord, 1, {"باب"})},
                              kWords),
                          "heard before");
    ASSERT_EQ(early.size(), 1u);
    EXPECT_EQ(early[0].rfind("level0.xml: segment 1: teaching rule (heard before)", 0), 0u) << early[0];
    const auto word = of(run({letters(Kind::Letter, 1, {"ا"}), letters(Kind::SoundLetter, 1, {"ب"}),
                              words(Kind::SoundWord, 1, {"باب"}), letters(Kind::Letter, 1, {"ب"})},
                             kWords),
                         "heard before");
    ASSERT_EQ(word.size(), 2u);
    EXPECT_EQ(word[1].rfind("level2.xml: segment 1: teaching rule (heard before): asked by sound, ب", 0), 0u)
        << word[1];
}

// Each place in a word takes at least a quarter of all LetterInWord segments.
TEST(CurriculumRulesTest, LetterInWordAsksEveryPlaceOfAWord) {
    const Level taught = letters(Kind::Letter, 1, {"ا", "ب"});
    EXPECT_TRUE(of(run({taught, inWords(1, {{"باب", 0}, {"باب", 1}, {"بابا", 3}, {"بابا", 2}})}, kWords),
                   "letter places")
                    .empty());
    const auto lines =
        of(run({taught, inWords(1, {{"باب", 0}, {"بابا", 0}, {"باب", 1}, {"بابا", 2}, {"بابا", 3}})}, kWords),
           "letter places");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("at the end of a word is asked in 1 of 5 segments"), std::string::npos)
        << lines[0];
}

// Every letter is asked in a Letter level and six times over the curriculum; word levels do not count.
TEST(CurriculumRulesTest, EveryLetterIsAskedOftenEnough) {
    std::vector<Level> levels;
    for (int round = 0; round < 6; ++round)
        for (size_t i = 0; i < kAll.size(); i += 4)
            levels.push_back(letters(round == 0 ? Kind::Letter : Kind::SoundLetter, 1,
                                     std::vector<std::string>(kAll.begin() + i, kAll.begin() + i + 4)));
    EXPECT_TRUE(of(run(levels, kWords), "letter requests").empty());
    levels[0].segments[3] = asking({"ب"}); // ث leaves the only Letter level, and is asked five times
    levels.push_back(words(Kind::Word, 1, {"باب", "باب", "باب", "باب", "باب", "باب"}));
    const auto lines = of(run(levels, kWords), "letter requests");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "all levels: teaching rule (letter requests): ث is asked in no Letter level");
    EXPECT_NE(lines[1].find("ث is asked 5 times"), std::string::npos) << lines[1];
}

// The last level of each group mixes its letters with the earlier groups', and the levels that close the
// curriculum ask all 28 letters between them.
TEST(CurriculumRulesTest, EveryGroupEndsInAReviewAndTheLastLevelsReviewAll) {
    std::vector<Level> levels = {letters(Kind::Letter, 1, {"ا", "ب"}), letters(Kind::Letter, 2, {"ج", "ح"}),
                                 letters(Kind::Letter, 2, {"ج", "ا", "ح", "ب"})};
    for (size_t i = 0; i < kAll.size(); i += 4) {
        auto review = std::vector<std::string>(kAll.begin() + i, kAll.begin() + i + 4);
        review.push_back("ج");
        levels.push_back(letters(Kind::Letter, 3, {"ا", "ب"}));
        levels.back().segments.clear();
        for (const auto& letter : review)
            levels.back().segments.push_back(asking({letter}));
    }
    // Group 3's letters are first asked in its reviews, which mix them with group 2's ج.
    EXPECT_TRUE(of(run(levels, kWords), "reviews").empty()) << of(run(levels, kWords), "reviews")[0];

    std::vector<Level> noReview = levels;
    noReview[2] = letters(Kind::Letter, 2, {"ج", "ح"});
    auto lines = of(run(noReview, kWords), "reviews");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("level2.xml: teaching rule (reviews): the last level of group 2", 0), 0u)
        << lines[0];

    std::vector<Level> shortEnd = levels;
    auto& last = shortEnd.back().segments;
    last.erase(last.begin() + 3); // ي leaves the closing run, and the curriculum
    lines = of(run(shortEnd, kWords), "reviews");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("leave out ي"), std::string::npos) << lines[0];
}

// The bubble hides a step at a time in the levels of each kind; a level brings one new stone behaviour.
TEST(CurriculumRulesTest, DifficultyComesInAStepAtATime) {
    const auto gentle = run({letters(Kind::Letter, 1, {"ا"}, -1), letters(Kind::Word, 1, {"ا"}, -1),
                             letters(Kind::Letter, 1, {"ا"}, 3), letters(Kind::Letter, 1, {"ا"}, 2),
                             letters(Kind::Word, 1, {"ا"}, 3)},
                            kWords);
    EXPECT_TRUE(of(gentle, "easing in").empty());
    const auto sudden = of(
        run({letters(Kind::Letter, 1, {"ا"}, -1), letters(Kind::Letter, 1, {"ا"}, 0)}, kWords), "easing in");
    ASSERT_EQ(sudden.size(), 1u);
    EXPECT_EQ(sudden[0].rfind("level1.xml: teaching rule (easing in): HideCallout 0", 0), 0u) << sudden[0];

    Level moving = letters(Kind::Letter, 1, {"ا"});
    moving.segments[0].Stones.resize(2);
    moving.segments[0].Stones[0].spawnId = "1,2";
    moving.segments[0].Stones[1].spawnId = "3";
    Level both = moving;
    both.segments[0].Stones[1].hideAfter = 5;
    both.segments[0].Stones[1].chanceToShow = 50;
    const auto steps = of(run({moving, both}, kWords), "easing in");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(
        steps[0],
        "level1.xml: teaching rule (easing in): brings hiding stones, stones left out by chance at once; "
        "one new step a level");
}
