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
// How one character takes part in joining: the table's row when it is a letter of the table, and the
// sides it joins. The joining stroke joins both sides; a letter joins back unless it joins neither side,
// and forward unless it stops there. Anything else (a space, a digit, a mark of punctuation) breaks the
// join on both sides.
struct Joining {
    const RTLLetter* row = nullptr;
    bool back = false;
    bool forward = false;
};
Joining joiningOf(char16_t c) {
    if (!RTL::letters) return {};
    const auto it = RTL::letters->find(c);
    const RTLLetter* row = it == RTL::letters->end() ? nullptr : &it->second;
    if (c == RTL::connector) return {row, true, true};
    if (!row) return {};
    const bool super = isSuperException(c);
    return {row, !super, !super && !isException(c)};
}
bool isDiacritic(char16_t c) {
    return RTL::punctuation.find(c) != std::u16string_view::npos;
}

// Diacritics sit on their letter and never stand in the way of a join. `at(k)` gives the Joining of
// text[k], looked up on the spot or taken from a table made once for the whole text.
template <class At> bool joinsPrevious(std::u16string_view text, std::size_t i, At&& at) {
    if (!at(i).back) return false;
    std::size_t before = i;
    while (before > 0 && isDiacritic(text[before - 1]))
        --before;
    return before > 0 && at(before - 1).forward;
}
template <class At> bool joinsNext(std::u16string_view text, std::size_t i, At&& at) {
    if (!at(i).forward) return false;
    std::size_t after = i + 1;
    while (after < text.size() && isDiacritic(text[after]))
        ++after;
    return after < text.size() && at(after).back;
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

// The shaped form of str[i]: the table's form for the sides it joins, or the character as it is.
template <class At> char16_t shapedAt(std::u16string_view str, std::size_t i, At&& at) {
    const char16_t c = str[i];
    if (!RTL::letters) return c; // said once per text by Fix
    const RTLLetter* row = at(i).row;
    if (!row) return c;
    const bool prev = joinsPrevious(str, i, at);
    const bool next = joinsNext(str, i, at);
    const std::string* form = prev && next ? &row->m : prev ? &row->l : next ? &row->f : nullptr;
    if (!form) return c;
    if (auto unit = firstUnit(*form)) return *unit;
    platform::Log::error("Error: the letter table gives an empty form for " + hexOf(c));
    return c;
}

// Each character's Joining, looked up once for the whole text.
std::vector<Joining> joiningTable(std::u16string_view s) {
    std::vector<Joining> table(s.size());
    for (std::size_t i = 0; i < s.size(); ++i)
        table[i] = joiningOf(s[i]);
    return table;
}

} // namespace

std::u16string RTL::Fix(std::u16string_view text) {
    if (!letters) noteNoTable();
    const std::u16string s = replaceLamAlef(text);
    const std::vector<Joining> joining = joiningTable(s);
    const auto at = [&](std::size_t k) -> const Joining& { return joining[k]; };
    std::u16string out;
    out.reserve(s.size());
    // Every test looks at the unshaped neighbours in s, never at what was already shaped.
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char16_t shaped = shapedAt(s, i, at);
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
    const std::vector<Joining> joining = joiningTable(s);
    const auto at = [&](std::size_t k) -> const Joining& { return joining[k]; };
    std::vector<std::u16string> out(pieces.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char16_t shaped = shapedAt(s, i, at);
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

namespace {

// The length of the match of `from` at `at`, or 0. Diacritics between its characters are passed over,
// so a vocalised lam-alef (lam, fatha, alef) still takes the ligature; `skipped` gets where they stand.
std::size_t matchAt(std::u16string_view s, std::size_t at, std::u16string_view from,
                    std::vector<std::size_t>& skipped) {
    skipped.clear();
    std::size_t j = at;
    for (std::size_t k = 0; k < from.size(); ++k, ++j) {
        while (k > 0 && j < s.size() && s[j] != from[k] && isDiacritic(s[j]))
            skipped.push_back(j++);
        if (j >= s.size() || s[j] != from[k]) return 0;
    }
    return j - at;
}

} // namespace

void RTL::replaceTracked(std::u16string& s, std::vector<std::size_t>* owner) {
    if (!letterReaplace) return;
    std::vector<std::size_t> skipped;
    for (const RTLLetterReaplce& rep : *letterReaplace) {
        const std::u16string from = platform::text::toUtf16(rep.from);
        if (from.empty()) continue; // would match everywhere and never end
        const std::u16string to = platform::text::toUtf16(rep.to);
        std::u16string next;
        std::vector<std::size_t> nextOwner;
        bool replaced = false;
        for (std::size_t i = 0; i < s.size();) {
            const std::size_t length = matchAt(s, i, from, skipped);
            if (length == 0) {
                next.push_back(s[i]);
                if (owner) nextOwner.push_back((*owner)[i]);
                ++i;
                continue;
            }
            // The replacement, then the diacritics it passed over, each still its own piece's.
            replaced = true;
            next.append(to);
            if (owner) nextOwner.insert(nextOwner.end(), to.size(), (*owner)[i]);
            for (std::size_t k : skipped) {
                next.push_back(s[k]);
                if (owner) nextOwner.push_back((*owner)[k]);
            }
            i += length;
        }
        if (!replaced) continue;
        s = std::move(next);
        if (owner) *owner = std::move(nextOwner);
    }
}

char16_t RTL::replaceChar(std::u16string_view str, std::size_t charIndex) {
    return shapedAt(str, charIndex, [&](std::size_t k) { return joiningOf(str[k]); });
}

bool RTL::ConnectToPrevious(std::u16string_view text, std::size_t i) {
    return joinsPrevious(text, i, [&](std::size_t k) { return joiningOf(text[k]); });
}

bool RTL::ConnectToNext(std::u16string_view text, std::size_t i) {
    return joinsNext(text, i, [&](std::size_t k) { return joiningOf(text[k]); });
}

void RTL::noteNoTable() {
    if (sToldNoTable) return;
    sToldNoTable = true;
    platform::Log::error("Error: no letter table is loaded; letters show as stored (unjoined)");
}

void RTL::installUnshaped(const std::string& why) {
    letters.emplace();
    letterReaplace.emplace();
    exceptions.clear();
    superExceptions.clear();
    sToldNoTable = true;
    platform::Log::warning("Shaping is off (" + why + "): letters show as stored (unjoined)");
}

void RTL::Reset() {
    sToldNoTable = false;
    letters.reset();
    letterReaplace.reset();
    exceptions.clear();
    superExceptions.clear();
}
