#pragma once
#include "content/RTLLetter.h"
#include "content/RTLLetterReaplce.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Arabic shaping driven by the letter table ("Gameplay/letters", loaded by XMLLetters): every
// character the table knows becomes the presentation character of its joined form.
//
// Display order: Fix keeps the LOGICAL (reading) order. The first character of the result is the
// first letter read, i.e. the rightmost one on screen; nothing is reversed here. Whoever draws the
// result must still lay it out right to left (reverse the shaped characters of an Arabic run, or hand
// it to a bidi-aware text layout) and must not shape it a second time.
//
// Shaping works on UTF-16 code units, as the table and the joining tests compare them; the UTF-8
// overloads convert in and out for callers that hold content strings.
class RTL {
public:
    // Keyed by the first code unit of each row's `r`; none until a table has been installed.
    static inline std::optional<std::unordered_map<char16_t, RTLLetter>> letters;
    // Applied in this order before shaping; none until a table has been installed.
    static inline std::optional<std::vector<RTLLetterReaplce>> letterReaplace;
    // Letters that do not join the following letter.
    static inline std::vector<char16_t> exceptions;
    // Letters that join neither neighbour.
    static inline std::vector<char16_t> superExceptions;

    static constexpr char16_t connector = u'\u0640'; // tatweel, the joining stroke
    // fatha, fathatan, damma, dammatan, kasra, kasratan, sukun, shadda
    static constexpr std::u16string_view punctuation = u"\u064E\u064B\u064F\u064C\u0650\u064D\u0652\u0651";

    // The shaped text, same length as the text after replacements, minus every connector.
    static std::u16string Fix(std::u16string_view text);
    static std::string Fix(std::string_view utf8);
    // The pieces shaped as one text, so that each keeps the join to its neighbours, handed back piece
    // by piece: put together they are Fix of the whole. A replacement that takes in characters of
    // several pieces (a lam-alef ligature over two) goes whole to the first of them and leaves the
    // others empty.
    static std::vector<std::u16string> FixPieces(const std::vector<std::u16string>& pieces);
    static std::vector<std::string> FixPieces(const std::vector<std::string>& utf8Pieces);

    // The text without connectors; used to find voice clips by name.
    static std::u16string Clean(std::u16string_view text);
    static std::string Clean(std::string_view utf8);

    // The table's replacements, in order. Diacritics between the characters of a replacement's "from"
    // do not stop it and come after what it puts in: lam, fatha, alef gives the lam-alef ligature, then
    // the fatha.
    static std::u16string replaceLamAlef(std::u16string_view text);
    // The shaped form of str[charIndex]; charIndex must lie inside str.
    static char16_t replaceChar(std::u16string_view str, std::size_t charIndex);

    // Does text[charIndex] join the character before / after it? charIndex must lie inside text.
    // Diacritics between two letters are skipped. The joining stroke joins both sides; a letter in
    // "exceptions" is joined from before but does not join forward; a letter in "superExceptions"
    // (hamza) joins neither side; any other character that is neither a letter of the table nor a
    // diacritic (a space, a digit, a Latin letter) breaks the join on both sides.
    static bool ConnectToPrevious(std::u16string_view text, std::size_t charIndex);
    static bool ConnectToNext(std::u16string_view text, std::size_t charIndex);

    // Shaping off: an empty table, so every letter shows as stored (unjoined) and nothing waits for a
    // table any more. Logged once, with `why`.
    static void installUnshaped(const std::string& why);

    // Back to the state before any table was loaded.
    static void Reset();

private:
    static inline bool sToldNoTable = false;
    static void noteNoTable();
    // The replacements applied in place; owner, when given, follows the text: what a replacement
    // puts in belongs to the owner of the first character it took out.
    static void replaceTracked(std::u16string& s, std::vector<std::size_t>* owner);
};
