#include "content/RTL.h"

#include "platform/Log.h"
#include "platform/Text.h"

#include <algorithm>
#include <optional>

namespace {

bool isException(char16_t c) {
    return std::find(RTL::exceptions.begin(), RTL::exceptions.end(), c) != RTL::exceptions.end();
}
bool isSuperException(char16_t c) {
    return std::find(RTL::superExceptions.begin(), RTL::superExceptions.end(), c) !=
           RTL::superExceptions.end();
}
bool isLetter(char16_t c) {
    return RTL::letters && RTL::letters->count(c) != 0;
}
// The joining stroke joins both sides; a letter of the table joins back unless it joins neither side,
// and forward unless it stops there. Anything else (a space, a digit, a mark of punctuation) breaks
// the join on both sides.
bool joinsBack(char16_t c) {
    return c == RTL::connector || (isLetter(c) && !isSuperException(c));
}
bool joinsForward(char16_t c) {
    return c == RTL::connector || (isLetter(c) && !isException(c) && !isSuperException(c));
}
bool isDiacritic(char16_t c) {
    return RTL::punctuation.find(c) != std::u16string_view::npos;
}

// The first UTF-16 code unit of a UTF-8 form string, without building the whole UTF-16 string.
std::optional<char16_t> firstUnit(std::string_view utf8) {
    if (utf8.empty()) return std::nullopt;
    std::size_t pos = 0;
    const char32_t cp = platform::text::nextCodePoint(utf8, pos);
    if (cp > 0xFFFF) return static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
    return static_cast<char16_t>(cp);
}

std::string hexOf(char16_t c) {
    return platform::text::hexCodePoints(std::u16string_view(&c, 1));
}

} // namespace

std::u16string RTL::Fix(std::u16string_view text) {
    const std::u16string s = replaceLamAlef(text);
    std::u16string out;
    out.reserve(s.size());
    // Every test looks at the unshaped neighbours in s, never at what was already shaped.
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char16_t shaped = replaceChar(s, i);
        if (shaped != connector) out.push_back(shaped);
    }
    return out;
}

std::string RTL::Fix(std::string_view utf8) {
    return platform::text::toUtf8(Fix(platform::text::toUtf16(utf8)));
}

std::vector<std::u16string> RTL::FixPieces(const std::vector<std::u16string>& pieces) {
    std::u16string s;
    std::vector<std::size_t> owner;
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        s += pieces[p];
        owner.insert(owner.end(), pieces[p].size(), p);
    }
    replaceTracked(s, &owner);
    std::vector<std::u16string> out(pieces.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char16_t shaped = replaceChar(s, i);
        if (shaped != connector) out[owner[i]].push_back(shaped);
    }
    return out;
}

std::vector<std::string> RTL::FixPieces(const std::vector<std::string>& utf8Pieces) {
    std::vector<std::u16string> pieces;
    pieces.reserve(utf8Pieces.size());
    for (const std::string& piece : utf8Pieces)
        pieces.push_back(platform::text::toUtf16(piece));
    std::vector<std::string> out;
    out.reserve(pieces.size());
    for (const std::u16string& shaped : FixPieces(pieces))
        out.push_back(platform::text::toUtf8(shaped));
    return out;
}

std::u16string RTL::Clean(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char16_t c : text)
        if (c != connector) out.push_back(c);
    return out;
}

std::string RTL::Clean(std::string_view utf8) {
    return platform::text::toUtf8(Clean(platform::text::toUtf16(utf8)));
}

std::u16string RTL::replaceLamAlef(std::u16string_view text) {
    std::u16string s(text);
    replaceTracked(s, nullptr);
    return s;
}

void RTL::replaceTracked(std::u16string& s, std::vector<std::size_t>* owner) {
    if (!letterReaplace) return;
    for (const RTLLetterReaplce& rep : *letterReaplace) {
        const std::u16string from = platform::text::toUtf16(rep.from);
        if (from.empty()) continue; // would match everywhere and never end
        const std::u16string to = platform::text::toUtf16(rep.to);
        std::u16string next;
        std::vector<std::size_t> nextOwner;
        std::size_t start = 0;
        for (std::size_t at = s.find(from); at != std::u16string::npos; at = s.find(from, start)) {
            next.append(s, start, at - start).append(to);
            if (owner) {
                nextOwner.insert(nextOwner.end(), owner->begin() + static_cast<std::ptrdiff_t>(start),
                                 owner->begin() + static_cast<std::ptrdiff_t>(at));
                nextOwner.insert(nextOwner.end(), to.size(), (*owner)[at]);
            }
            start = at + from.size();
        }
        if (start == 0) continue;
        next.append(s, start, std::u16string::npos);
        s = std::move(next);
        if (owner) {
            nextOwner.insert(nextOwner.end(), owner->begin() + static_cast<std::ptrdiff_t>(start),
                             owner->end());
            *owner = std::move(nextOwner);
        }
    }
}

char16_t RTL::replaceChar(std::u16string_view str, std::size_t charIndex) {
    const char16_t c = str[charIndex];
    if (!letters) {
        platform::Log::error("Error: no letter table is loaded to shape " + hexOf(c));
        return c;
    }
    const auto it = letters->find(c);
    if (it == letters->end()) return c;

    const bool prev = ConnectToPrevious(str, charIndex);
    const bool next = ConnectToNext(str, charIndex);
    const std::string* form = nullptr;
    if (prev && next)
        form = &it->second.m;
    else if (prev)
        form = &it->second.l;
    else if (next)
        form = &it->second.f;
    else
        return c;

    if (auto unit = firstUnit(*form)) return *unit;
    platform::Log::error("Error: the letter table gives an empty form for " + hexOf(c));
    return c;
}

bool RTL::ConnectToPrevious(std::u16string_view text, std::size_t i) {
    if (!joinsBack(text[i])) return false;
    // Diacritics sit on their letter and never stand in the way of a join.
    std::size_t before = i;
    while (before > 0 && isDiacritic(text[before - 1]))
        --before;
    return before > 0 && joinsForward(text[before - 1]);
}

bool RTL::ConnectToNext(std::u16string_view text, std::size_t i) {
    if (!joinsForward(text[i])) return false;
    std::size_t after = i + 1;
    while (after < text.size() && isDiacritic(text[after]))
        ++after;
    return after < text.size() && joinsBack(text[after]);
}

void RTL::Reset() {
    letters.reset();
    letterReaplace.reset();
    exceptions.clear();
    superExceptions.clear();
}
