/*
 * Checks Arabic shaping by comparing exact code points, first with a small letter table and then
 * with the shipped one. Text goes through RTL::Fix whole or through RTL::FixPieces in parts, and
 * both must agree. The table and the replacements are static state of RTL, so tests reset it
 * before and after use, and a table has to be loaded before letters can take their joined forms.
 * The log is cleared after loading, so later counts cover shaping alone.
 */
#include "content/RTL.h"
#include "content/XMLLetters.h"
#include "platform/Log.h"
#include "platform/Text.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using platform::Log;
using platform::text::hexCodePoints;

namespace {

// The small table of tests/data/content: ب ل م join both ways; ا د and the lam-alef ligature do not
// join forward; hamza is a super-exception; "لا" becomes the ligature.
class RTLFixture : public ::testing::Test {
protected:
    // A failed load is fatal here, so the test body does not run against an empty table. Clearing
    // the log comes last to drop whatever the loading wrote.
    void SetUp() override {
        RTL::Reset();
        ASSERT_TRUE(XMLLetters::LoadFile(ALIFBA_TEST_DATA "/content/letters_fixture.xml"));
        Log::clear();
    }
    // Needed even after a passing test: some tests change the loaded letters or replacements in
    // place, and the next one must not see that.
    void TearDown() override { RTL::Reset(); }
};

// Hex makes a failure readable, where the joined forms of one letter are hard to tell apart and
// diacritics hard to see.
std::string shapedHex(std::string_view utf8) {
    return hexCodePoints(RTL::Fix(utf8));
}

} // namespace

TEST_F(RTLFixture, JoiningRules) {
    struct Case {
        const char* what;
        const char* text;
        const char* expected;
    };
    // Take beh, dal, beh: the first beh joins forward and becomes initial FE91, the dal is joined
    // from before and becomes final FEAA, and as dal never joins forward the last beh stands
    // alone. A letter standing alone keeps its plain code, 0628, not an isolated presentation
    // form. A connector counts as a joining neighbour before it is removed, so a beh between two
    // of them becomes medial FE92.
    const Case cases[] = {
        {"one letter joins neither side", "ب", "0628"},
        {"initial, medial, final", "ببب", "FE91 FE92 FE90"},
        {"non-joining letter in the middle: joined from before, next starts afresh", "بدب", "FE91 FEAA 0628"},
        {"non-joining letter first", "دبب", "062F FE91 FE90"},
        {"one diacritic keeps the join and passes through", "ب\u064Eب", "FE91 064E FE90"},
        {"two diacritics keep the join", "ب\u064E\u0651ب", "FE91 064E 0651 FE90"},
        {"a diacritic at the end does not join forward", "بب\u064E", "FE91 FE90 064E"},
        {"an exception before a diacritic still breaks the join", "د\u064Eب", "062F 064E 0628"},
        {"an exception before two diacritics still breaks the join", "د\u064E\u0651ب", "062F 064E 0651 0628"},
        {"a super-exception joins neither side; the letters after it join among themselves", "بءبب",
         "0628 0621 FE91 FE90"},
        {"the letter before a super-exception does not join forward", "بء", "0628 0621"},
        {"a super-exception behind a diacritic stops the join all the same", "ب\u064Eءب",
         "0628 064E 0621 0628"},
        {"three diacritics keep the join", "ب\u064E\u0651\u064Bب", "FE91 064E 0651 064B FE90"},
        {"a space breaks the join on both sides", "ب ب", "0628 0020 0628"},
        {"so do a digit and a letter the table does not know", "ب1بسب", "0628 0031 0628 0633 0628"},
        {"connectors shape their neighbours and are removed", "\u0640ب\u0640", "FE92"},
        {"a trailing connector gives the initial form", "ب\u0640", "FE91"},
        {"a connector between two letters joins them", "ب\u0640ب", "FE91 FE90"},
        {"lam-alef alone", "لا", "FEFB"},
        {"lam-alef after a joining letter, then a fresh start", "بلاب", "FE91 FEFC 0628"},
        {"unknown characters pass through", "1a", "0031 0061"},
        {"empty text", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shapedHex(c.text), c.expected) << c.what;
    // Characters the table does not know are ordinary input and must not be logged as errors.
    EXPECT_EQ(Log::lines().size(), 0u);
}

TEST_F(RTLFixture, PiecesAreShapedAsOneText) {
    struct Case {
        const char* what;
        std::vector<std::string> pieces;
        std::vector<std::string> expected;
    };
    // There is one result for each piece given, even when nothing is left of it. Beh, lam and alef
    // in three pieces shape to FE91 and FEFC, so the ligature fills the lam's piece and the alef's
    // becomes empty.
    const Case cases[] = {
        {"each letter keeps its form inside the word", {"ب", "ا", "ب"}, {"\uFE91", "\uFE8E", "\u0628"}},
        {"a piece of several letters and a diacritic",
         {"بب", "\u064E", "ل"},
         {"\uFE91\uFE92", "\u064E", "\uFEDE"}},
        {"a ligature over two pieces goes to the first", {"ب", "ل", "ا"}, {"\uFE91", "\uFEFC", ""}},
        {"connectors go, their joins stay", {"\u0640", "ب"}, {"", "\uFE90"}},
        {"no pieces", {}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> shaped = RTL::FixPieces(c.pieces);
        EXPECT_EQ(shaped, c.expected) << c.what;
        std::string whole, joined;
        for (size_t i = 0; i < c.pieces.size(); ++i) {
            whole += c.pieces[i];
            joined += shaped[i];
        }
        EXPECT_EQ(joined, RTL::Fix(std::string_view(whole)))
            << c.what << ": together they are the shaped whole";
    }
}

TEST_F(RTLFixture, ReplacementsApplyInOrderOnEarlierResults) {
    RTL::letterReaplace = std::vector<RTLLetterReaplce>{{"ب", "ل"}, {"لا", "م"}, {"", "x"}};
    // The first pair turns beh, alef, beh, lam, alef into lam, alef, lam, lam, alef; the second
    // then replaces both lam-alef pairs, which leaves meem, lam, meem. Only one of those pairs was
    // in the text given.
    EXPECT_EQ(RTL::replaceLamAlef(u"بابلا"), u"ملم") << "the second sees the result of the first";
    RTL::letterReaplace.reset();
    // With no replacement list at all, lam and alef stay two letters.
    EXPECT_EQ(RTL::replaceLamAlef(u"لا"), u"لا");
}

TEST_F(RTLFixture, CleanRemovesOnlyTheConnector) {
    EXPECT_EQ(RTL::Clean("\u0640ب\u0640\u064E"), "ب\u064E");
    // Nothing is shaped again: the letters on both sides of the removed connector keep the forms
    // they came with.
    EXPECT_EQ(RTL::Clean(u"\uFE91\u0640\uFE90"), u"\uFE91\uFE90");
}

TEST_F(RTLFixture, EmptyFormLogsAndLeavesTheLetterUnshaped) {
    (*RTL::letters)[u'ب'].m.clear();
    // Only the medial form is missing, so the middle letter falls back to its plain code while its
    // neighbours still take their initial and final forms, as if it had joined.
    EXPECT_EQ(shapedHex("ببب"), "FE91 0628 FE90");
    EXPECT_EQ(Log::count("Error: "), 1u);
}

TEST(RTL, WithoutATableTextIsLeftAsItIsAndThatIsLoggedOnce) {
    RTL::Reset();
    Log::clear();
    EXPECT_EQ(RTL::Fix("بلا\u0640ب"), "بلاب") << "no replacements yet; connectors still go";
    EXPECT_EQ(RTL::Fix("باب"), "باب");
    // Two texts were shaped without a table, yet only one error is written.
    EXPECT_EQ(Log::count("Error: "), 1u);
    EXPECT_TRUE(Log::contains("no letter table is loaded"));
    RTL::Reset();
}

// Vocalised words with the shipped table: harakat between lam and alef do not stop the ligature and
// come after it; harakat elsewhere leave the replacements as they are.
TEST(RTLShipped, VocalisedLamAlefTakesTheLigatureAndKeepsItsHarakat) {
    // This test does not use the fixture, so it has to drop any earlier table, load the shipped
    // one and reset at the end by itself.
    RTL::Reset();
    ASSERT_TRUE(XMLLetters::Load());
    Log::clear();
    struct Case {
        const char* what;
        const char* text;
        const char* expected;
    };
    // In salaamun the seen is initial FEB3 with its fatha; lam, fatha, alef become the final
    // ligature FEFC with the fatha moved behind it; the ligature does not join forward, so the
    // meem stays plain 0645 before its tanween. In li-abi the kasra stood between lam and alef and
    // the fatha after the alef, so behind the ligature the kasra comes first.
    const Case cases[] = {
        {"lam, fatha, alef", "لَا", "FEFB 064E"},
        {"salaamun: joined from before, the meem after it starts afresh", "سَلَامٌ",
         "FEB3 064E FEFC 064E 0645 064C"},
        {"fa-laa", "فَلَا", "FED3 064E FEFC 064E"},
        {"illaa: shadda and fatha both kept, in order", "إِلَّا", "0625 0650 FEFB 064E 0651"},
        {"li-abi: the lam's kasra before the hamza alef's fatha", "لِأَبِي", "FEF7 0650 064E FE91 0650 FEF2"},
        {"lam, sukun, alef with madda", "لْآ", "FEF5 0652"},
        {"unvocalised as before", "سلام", "FEB3 FEFC 0645"},
        {"a haraka before the lam is not part of the ligature", "بَلا", "FE91 064E FEFC"},
        {"lam, fatha and another letter: no ligature", "لَب", "FEDF 064E FE90"},
        {"alef then lam is no ligature", "الَ", "0627 0644 064E"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hexCodePoints(RTL::Fix(std::string_view(c.text))), c.expected) << c.what;

    // Here the haraka has a piece of its own between the two halves of the ligature, so moving it
    // behind the ligature must not move it into another piece.
    const std::vector<std::string> pieces = RTL::FixPieces(std::vector<std::string>{"ل", "\u064E", "ا"});
    EXPECT_EQ(pieces, (std::vector<std::string>{"\uFEFB", "\u064E", ""}))
        << "the ligature goes to the lam's piece, the fatha stays in its own";
    EXPECT_EQ(Log::lines().size(), 0u);
    RTL::Reset();
}
