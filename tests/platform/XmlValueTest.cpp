/*
 * Checks how single XML values are turned from text into booleans, numbers and enums and back.
 * Parsing gives an empty optional for text it refuses, so the tables pair each input with a value
 * or {}. Numbers and booleans may have blanks around them, whereas enum names must match exactly.
 */
#include "platform/XmlValue.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace xml = platform::xml;

namespace {
// One name begins with another, so a match on the beginning alone would take LetterInWord for
// Letter.
enum class Kind { Letter, LetterInWord, Word };
constexpr std::array<xml::EnumName<Kind>, 3> xmlEnumNames(Kind) {
    return {{{Kind::Letter, "Letter"}, {Kind::LetterInWord, "LetterInWord"}, {Kind::Word, "Word"}}};
}
} // namespace

TEST(XmlValue, Booleans) {
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {"true", true}, {"false", false}, {"1", true}, {"0", false}, {" \t\ntrue\r\n", true},
        {"True", {}},   {"TRUE", {}},     {"yes", {}}, {"", {}},     {"01", {}},
        {"2", {}},      {"t rue", {}},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(xml::parseBool(in), out) << '"' << in << '"';
}

TEST(XmlValue, Integers) {
    // 2147483647 is the largest 32-bit int; one more is refused instead of wrapping or being
    // clamped. Leading zeros stay decimal, and a second sign or a blank inside is an error.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"0", 0},           {"42", 42},  {"-7", -7},    {"+7", 7},
        {" 12 ", 12},       {"007", 7},  {"", {}},      {"-", {}},
        {"+", {}},          {"1.0", {}}, {"1e3", {}},   {"12a", {}},
        {"0x10", {}},       {"+-1", {}}, {"1 000", {}}, {"2147483647", 2147483647},
        {"2147483648", {}},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(xml::parseNumber<int>(in), out) << '"' << in << '"';
    EXPECT_EQ(xml::parseNumber<unsigned>("-1"), std::nullopt);
}

TEST(XmlValue, Floats) {
    // 1e99 is beyond the range of float and is refused, not turned into infinity. Infinity and NaN
    // have one accepted spelling each, tested below, so "inf" and "nan" fail.
    const std::pair<const char*, std::optional<float>> cases[] = {
        {"1.5", 1.5f},  {"-0.25", -0.25f}, {"+2", 2.f},      {".5", 0.5f},  {"5.", 5.f}, {"1e2", 100.f},
        {"1E-1", 0.1f}, {" 3 ", 3.f},      {"1,5", {}},      {"", {}},      {".", {}},   {"1.2.3", {}},
        {"inf", {}},    {"nan", {}},       {"infinity", {}}, {"0x1p3", {}}, {"1e", {}},  {"1e99", {}},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(xml::parseNumber<float>(in), out) << '"' << in << '"';
    EXPECT_EQ(xml::parseNumber<float>("INF"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(xml::parseNumber<double>("-INF"), -std::numeric_limits<double>::infinity());
    // NaN is unequal to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(*xml::parseNumber<float>("NaN")));
}

TEST(XmlValue, EnumsByExactName) {
    EXPECT_EQ(xml::parseEnum<Kind>("LetterInWord"), Kind::LetterInWord);
    EXPECT_EQ(xml::parseEnum<Kind>("letter"), std::nullopt);
    EXPECT_EQ(xml::parseEnum<Kind>(" Word"), std::nullopt);
    EXPECT_EQ(xml::expectedForm<Kind>(), "one of Letter, LetterInWord, Word");
    EXPECT_EQ(xml::formatScalar(Kind::Word), "Word");
}

TEST(XmlValue, FormattedNumbersReadBackExactly) {
    // 16777217 is 2^24 + 1, which float cannot hold; the literal is already rounded to 16777216
    // before it is formatted.
    const float floats[] = {0.f, 0.1f, -2.5f, 1e-7f, 3.4e38f, 16777217.f, 1.f / 3.f};
    for (float f : floats) {
        const std::string s = xml::formatScalar(f);
        EXPECT_EQ(xml::parseNumber<float>(s), f) << s;
    }
    // The float has to be formatted as a float: widened to double first, 0.1f would show its
    // rounding error as 0.10000000149011612.
    EXPECT_EQ(xml::formatScalar(0.1f), "0.1");
    EXPECT_EQ(xml::formatScalar(0.1), "0.1");
    EXPECT_EQ(xml::formatScalar(std::numeric_limits<float>::infinity()), "INF");
    EXPECT_EQ(xml::formatScalar(true), "true");
    EXPECT_EQ(xml::formatScalar(-12), "-12");
}
