/*
 * Converts text between UTF-8, UTF-16 and UTF-32, decomposes it and prints its code points. The
 * conversions share one path: a decoder takes one code point and moves the position, and an
 * appender encodes it for the target. Bad input is replaced inside these two steps, so the loops
 * around them need no error handling. Decomposition relies on this too, cleaning its input by a
 * round trip through UTF-32.
 */
#include "platform/Text.h"

#include "platform/Log.h"

#include <cstdio>
#include <cstdlib>
#include <utf8proc.h>

namespace platform::text {

namespace {

bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}
bool isSurrogate(char32_t cp) {
    return cp >= 0xD800 && cp <= 0xDFFF;
}
bool isScalar(char32_t cp) {
    return cp <= 0x10FFFF && !isSurrogate(cp);
}

// The caller passes the appender for the target encoding, while the view type selects the decoder
// overload. The reserved size is only a first guess, since the unit count can change.
template <class Str, class View> Str convert(View in, void (*append)(Str&, char32_t)) {
    Str out;
    out.reserve(in.size());
    for (std::size_t pos = 0; pos < in.size();)
        append(out, nextCodePoint(in, pos));
    return out;
}

template <class View> std::string hexOf(View in) {
    std::string out;
    for (std::size_t pos = 0; pos < in.size();) {
        // The largest code point, 10FFFF, takes six digits, so the buffer has room to spare.
        char buf[16];
        std::snprintf(buf, sizeof buf, "%04X", static_cast<unsigned>(nextCodePoint(in, pos)));
        if (!out.empty()) out += ' ';
        out += buf;
    }
    return out;
}

} // namespace

// The caller must ensure pos < s.size(), as the first byte is read unchecked.
char32_t nextCodePoint(std::string_view s, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(s[pos++]);
    if (lead < 0x80) return lead;
    // Lengths and the allowed range of the second byte follow the table of well-formed UTF-8, which
    // rules out overlong forms, surrogates and values past U+10FFFF at the earliest byte.
    int more;
    unsigned char lo = 0x80, hi = 0xBF;
    char32_t cp;
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        cp = lead & 0x0F;
        // E0 80 80 would be an overlong form, so the second byte starts at A0 here. After ED it
        // stops at 9F, because ED A0 would begin the surrogates at D800.
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        cp = lead & 0x07;
        // F0 needs 90 or more to reach U+10000, and F4 needs 8F or less to stay within U+10FFFF.
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
    } else {
        return kReplacement;
    }
    for (int i = 0; i < more; ++i) {
        if (pos >= s.size()) return kReplacement;
        const auto b = static_cast<unsigned char>(s[pos]);
        // Returning before pos moves leaves the offending byte for the next call: E2 82 41 gives
        // one U+FFFD and then the letter A.
        if (i == 0 ? (b < lo || b > hi) : !isContinuation(b)) return kReplacement;
        // Each further byte adds six bits: C3 A9 starts with 3, then (3 << 6) | 29 hex gives E9.
        cp = (cp << 6) | (b & 0x3F);
        ++pos;
    }
    return cp;
}

char32_t nextCodePoint(std::u16string_view s, std::size_t& pos) {
    const char32_t unit = s[pos++];
    if (!isSurrogate(unit)) return unit;
    // The low half is consumed only when the pair is complete, so a unit after a lone high
    // surrogate is decoded by itself. D83D DE00 gives 10000 + F400 + 200 = 1F600 hex.
    if (unit <= 0xDBFF && pos < s.size() && s[pos] >= 0xDC00 && s[pos] <= 0xDFFF)
        return 0x10000 + ((unit - 0xD800) << 10) + (s[pos++] - 0xDC00);
    return kReplacement;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (!isScalar(cp)) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC takes this branch and becomes E2 82 AC: the top four bits, then two groups of
        // six.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void appendUtf16(std::u16string& out, char32_t cp) {
    if (!isScalar(cp)) cp = kReplacement;
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
    } else {
        // The remaining 20 bits split into two tens: 1F600 leaves F600, whose halves 3D and 200
        // give D83D DE00.
        cp -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (cp >> 10));
        out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
}

std::u16string toUtf16(std::string_view utf8) {
    return convert<std::u16string>(utf8, appendUtf16);
}
std::string toUtf8(std::u16string_view utf16) {
    return convert<std::string>(utf16, appendUtf8);
}

std::u32string toUtf32(std::string_view utf8) {
    std::u32string out;
    for (std::size_t pos = 0; pos < utf8.size();)
        out += nextCodePoint(utf8, pos);
    return out;
}

std::string toUtf8(std::u32string_view utf32) {
    std::string out;
    for (char32_t cp : utf32)
        appendUtf8(out, cp);
    return out;
}

std::string nfd(std::string_view utf8) {
    // utf8proc refuses ill-formed input as a whole; cleaning it first keeps the rest of the text.
    const std::string clean = toUtf8(toUtf32(utf8));
    utf8proc_uint8_t* mapped = nullptr;
    // The length is passed explicitly, so a zero byte inside the text does not cut it short.
    const auto len = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(clean.data()),
                                  static_cast<utf8proc_ssize_t>(clean.size()), &mapped,
                                  static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_DECOMPOSE));
    // On failure the caller still gets usable text, cleaned but not decomposed.
    if (len < 0) {
        Log::error(std::string("Text: cannot decompose '") + clean + "': " + utf8proc_errmsg(len));
        return clean;
    }
    std::string out(reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(len));
    // utf8proc allocates the result with malloc and hands it over, so it is copied first and then
    // freed here.
    std::free(mapped);
    return out;
}

std::u16string nfd(std::u16string_view utf16) {
    // Going through UTF-8 means a lone surrogate comes out as U+FFFD here too.
    return toUtf16(nfd(toUtf8(utf16)));
}

std::string hexCodePoints(std::string_view utf8) {
    return hexOf(utf8);
}
std::string hexCodePoints(std::u16string_view utf16) {
    return hexOf(utf16);
}

} // namespace platform::text
