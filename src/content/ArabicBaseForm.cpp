/*
 * Maps Arabic characters to their base shape or to a positional form by a linear search of one
 * glyph table. A character without a row passes through unchanged, so mixed text can go in.
 */
#include "content/ArabicBaseForm.h"

#include "platform/Text.h"

namespace {
// The first row holding chr in any of its six columns (the form count too), or null.
const int* findRow(char16_t chr) {
    for (const auto& row : ArabicBaseForm::ARABIC_GLPHIES)
        for (int value : row)
            if (value == chr) return row;
    return nullptr;
}
} // namespace

char16_t ArabicBaseForm::GetBaseShape(char16_t chr) {
    if (chr >= ArabicBaseStart && chr <= ArabicBaseEnd) return chr;
    const int* row = findRow(chr);
    return row ? static_cast<char16_t>(row[0]) : chr;
}

std::u16string ArabicBaseForm::Extract(std::u16string_view s) {
    std::u16string out(s);
    for (char16_t& c : out)
        c = GetBaseShape(c);
    return out;
}

std::string ArabicBaseForm::Extract(std::string_view utf8) {
    return platform::text::toUtf8(Extract(platform::text::toUtf16(utf8)));
}

char16_t ArabicBaseForm::GetLetterForm(char16_t chr, LetterForm form) {
    const int* row = findRow(chr);
    return row ? static_cast<char16_t>(row[form]) : chr;
}

// Walks the word from its end, so the result is in reverse order: letters 0, 1, 2 come out as
// final of 2, medial of 1, initial of 0. The test for the last letter comes first, so a one-letter
// word takes its final form.
std::u16string ArabicBaseForm::GetConnectedForm(std::u16string_view word) {
    std::u16string out;
    out.reserve(word.size());
    for (std::size_t i = word.size(); i-- > 0;) {
        const LetterForm form = (i + 1 == word.size()) ? Final : (i == 0 ? Initial : Medial);
        out.push_back(GetLetterForm(word[i], form));
    }
    return out;
}
