#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Text helpers. Files and records hold UTF-8; the Arabic shaper and the letter comparisons work on
// UTF-16 code units, and voice clip names are built from the canonical decomposition (NFD) of letters.
//
// Broken input never stops the game: every ill-formed UTF-8 sequence and every lone surrogate becomes
// U+FFFD, so a bad byte in a downloaded level shows as a replacement mark instead of failing a load.
namespace platform::text {

inline constexpr char32_t kReplacement = U'\uFFFD';

// Decodes the code point at `pos` and moves `pos` past it. An ill-formed sequence yields U+FFFD and
// advances by its maximal well-formed prefix (at least one byte), so a decoding loop always ends.
char32_t nextCodePoint(std::string_view utf8, std::size_t& pos);
// The same over UTF-16: a surrogate pair is one code point, a lone surrogate gives U+FFFD.
char32_t nextCodePoint(std::u16string_view utf16, std::size_t& pos);

// Appends one code point; surrogates and values beyond U+10FFFF are written as U+FFFD.
void appendUtf8(std::string& out, char32_t cp);
void appendUtf16(std::u16string& out, char32_t cp);

std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);
std::u32string toUtf32(std::string_view utf8);
std::string toUtf8(std::u32string_view utf32);

// Canonical decomposition (normalisation form D).
std::string nfd(std::string_view utf8);
std::u16string nfd(std::u16string_view utf16);

// Code points as upper-case hex with at least four digits, separated by one blank ("FE8D FEE0"):
// the form log lines use when a letter cannot be shown or heard.
std::string hexCodePoints(std::string_view utf8);
std::string hexCodePoints(std::u16string_view utf16);

} // namespace platform::text
