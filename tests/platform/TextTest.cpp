/*
 * Checks conversion between UTF-8, UTF-16 and UTF-32, canonical decomposition (NFD) and the hex
 * listing of code points. Ill-formed input is expected to come out as U+FFFD while the text around
 * it survives. The hex listing also labels failing cases, since Arabic marks and presentation
 * forms are hard to tell apart on screen.
 */
#include "platform/Text.h"

#include <gtest/gtest.h>

namespace text = platform::text;

TEST(Text, Utf8AndUtf16RoundTrip) {
    const std::string cases[] = {"", "abc", "\u0627\u0644\u0641", "\u0628\u064E\u0651", "a\U0001F600b"};
    for (const auto& s : cases) {
        SCOPED_TRACE(text::hexCodePoints(s));
        EXPECT_EQ(text::toUtf8(text::toUtf16(s)), s);
        EXPECT_EQ(text::toUtf8(text::toUtf32(s)), s);
    }
    EXPECT_EQ(text::toUtf16("\u0627\u0644"), u"\u0627\u0644");
    // Beyond 16 bits a code point becomes a surrogate pair: 0x1F600 - 0x10000 = 0xF600, whose
    // upper ten bits give D83D and lower ten DE00.
    EXPECT_EQ(text::toUtf16("\U0001F600"), u"\xD83D\xDE00");
}

TEST(Text, IllFormedUtf8BecomesReplacementPerMaximalPart) {
    struct Case {
        std::string in;
        std::u16string out;
    };
    // One U+FFFD covers the longest valid beginning of a sequence: F0 9F 98 could still become a
    // character and gives one, while E0 cannot be followed by 80, so E0 80 80 gives three.
    // Literals are split where a hex escape would swallow the next letter.
    const Case cases[] = {
        {"\x80", u"\uFFFD"},
        {"a\xFF"
         "b",
         u"a\uFFFDb"},
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                     // overlong '/'
        {"\xE0\x80\x80", u"\uFFFD\uFFFD\uFFFD"},           // overlong NUL
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},           // encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // past U+10FFFF
        {"\xD8", u"\uFFFD"},                               // cut at the end
        {"\xD8"
         "a",
         u"\uFFFDa"},
        {"\xF0\x9F\x98"
         "x",
         u"\uFFFDx"}, // three of four bytes
        {"\xE2\x82\xAC\xE2\x82", u"\u20AC\uFFFD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.in));
        EXPECT_EQ(text::toUtf16(c.in), c.out);
    }
}

TEST(Text, LoneSurrogatesBecomeReplacement) {
    EXPECT_EQ(text::toUtf8(std::u16string(u"a\xD800"
                                          "b")),
              "a\uFFFDb");
    // Low before high is not a pair, so each half is replaced separately.
    EXPECT_EQ(text::toUtf8(std::u16string(u"\xDC00\xD800")), "\uFFFD\uFFFD");
    EXPECT_EQ(text::toUtf8(std::u16string(u"\xD83D")), "\uFFFD");
    EXPECT_EQ(text::toUtf8(std::u32string(U"\x110000")), "\uFFFD");
}

TEST(Text, NfdDecomposesCanonicallyOnly) {
    struct Case {
        std::string in, out;
    };
    // The case with a zero byte needs an explicit length, as a plain literal would end there.
    const Case cases[] = {
        {"\u0622", "\u0627\u0653"}, // alef with madda
        {"\u0623\u0625", "\u0627\u0654\u0627\u0655"},
        {"\u00E9", "e\u0301"},
        {"\uFE8D\uFEE0", "\uFE8D\uFEE0"},             // presentation forms decompose only by compatibility
        {"\u0628\u0651\u064E", "\u0628\u064E\u0651"}, // shadda then fatha: canonical order puts fatha first
        {"\xFF\u0622", "\uFFFD\u0627\u0653"},         // a bad byte does not lose the rest
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(text::hexCodePoints(c.in));
        EXPECT_EQ(text::nfd(c.in), c.out);
        EXPECT_EQ(text::nfd(std::u16string_view(text::toUtf16(c.in))), text::toUtf16(c.out));
    }
}

TEST(Text, HexCodePoints) {
    EXPECT_EQ(text::hexCodePoints(std::u16string_view(u"\uFE8D\uFEE0")), "FE8D FEE0");
    EXPECT_EQ(text::hexCodePoints("a\u0627"), "0061 0627");
    // The pair is joined before printing, and four digits are the minimum, not a fixed width.
    EXPECT_EQ(text::hexCodePoints(std::u16string_view(u"\xD83D\xDE00")), "1F600");
    EXPECT_EQ(text::hexCodePoints(std::u16string_view(u"\xDC00")), "FFFD");
    EXPECT_EQ(text::hexCodePoints(""), "");
}
