/*
 * Checks that a segment shapes its letters on demand, through whatever function is installed in
 * TextShaper, and that its analytics label is built from the letters as they are stored.
 */
#include "content/Segment.h"
#include "content/TextShaper.h"

#include <gtest/gtest.h>

TEST(SegmentTest, ShapedLettersAreCachedPerEntry) {
    int calls = 0;
    // Counts its own runs: three different entries are asked for below, one of them twice, so the
    // count must end at 3. It captures a local by reference, so it is uninstalled before the test
    // returns.
    TextShaper::install([&](const std::string& t) {
        ++calls;
        return "<" + t + ">";
    });
    Segment s;
    s.MonsterRequiredLetters = {"ق", "ط"};
    s.MonsterAllLetters = {"X", "ط"};
    EXPECT_EQ(s.GetFixRequiredLetters(1), "<ط>");
    EXPECT_EQ(s.GetFixRequiredLetters(1), "<ط>");
    EXPECT_EQ(s.GetFixRequiredLetters(0), "<ق>");
    EXPECT_EQ(s.GetFixAllLetters(0), "<X>");
    EXPECT_EQ(calls, 3);
    // Outside the array there is nothing to shape.
    EXPECT_EQ(s.GetFixRequiredLetters(2), "");
    EXPECT_EQ(s.GetFixAllLetters(-1), "");
    TextShaper::install(nullptr);
}

TEST(SegmentTest, AnalyticsLabelIsTheKindAndTheUnshapedLetters) {
    Segment s;
    s.MonsterRequiredLetters = {"ق", "ط", "ة"};
    const std::pair<MonsterInputType, std::string> cases[] = {
        {MonsterInputType::Letter, "Letter: قطة"},
        {MonsterInputType::LetterInWord, "Letter In Word: قطة"},
        {MonsterInputType::Word, "Word: قطة"},
        {MonsterInputType::SoundWord, "Sound Word: قطة"},
        {MonsterInputType::SoundLetter, "Sound Letter: قطة"},
        {static_cast<MonsterInputType>(42), "قطة"},
    };
    // The last kind, 42, has no name, so its label is the letters alone, without a prefix or
    // colon.
    for (const auto& [kind, label] : cases)
        EXPECT_EQ(s.valueForAnalitics(kind), label);
}
