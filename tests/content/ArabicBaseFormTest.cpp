/*
 * Pins down the mapping between Arabic base letters and their presentation forms, in both
 * directions. Single characters are reduced to their base first, then whole strings, and finally
 * base letters are turned into positional forms and a connected word. Characters the table does
 * not hold come back unchanged throughout.
 */
#include "content/ArabicBaseForm.h"

#include "platform/Text.h"

#include <gtest/gtest.h>

using platform::text::hexCodePoints;

TEST(ArabicBaseForm, BaseShapeOfPresentationCharacters) {
    struct Case {
        char16_t in;
        char16_t base;
        const char* why;
    };
    // Rows are searched in order and the first hit wins, so the outcome for a character held by
    // several rows depends on the row order.
    const Case cases[] = {
        {u'\uFE91', u'\u0628', "initial beh"},
        {u'\uFE90', u'\u0628', "final beh"},
        {u'\u0628', u'\u0628', "a base letter stays"},
        {u'\u0649', u'\u0649', "alef maksura has no row but is in the base range"},
        {u'\u0668', u'\u0668', "end of the base range"},
        {u'\uFE8B', u'\u0621', "the first row that holds it wins, not yeh with hamza"},
        {u'\uFE8C', u'\u0621', "the first row that holds it wins"},
        {u'\uFE8A', u'\u0626', "final yeh with hamza"},
        {u'\uFEC2', u'\u0637', "tah's swapped columns still give tah"},
        {u'\uFEC8', u'\uFEC8', "no row holds medial zah"},
        {u'\uFEF3', u'\u064A', "initial yeh"},
        {u'\uFEFB', u'\uFEFB', "the lam-alef ligature has no row"},
        {u'\u0003', u'\u0621', "the form count column is scanned too"},
        {u'A', u'A', "latin"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArabicBaseForm::GetBaseShape(c.in), c.base) << c.why;
}

TEST(ArabicBaseForm, ExtractMapsEveryCharacterInOrder) {
    EXPECT_EQ(ArabicBaseForm::Extract(u"\uFE91\uFE8E\u0628"), u"\u0628\u0627\u0628");
    // The UTF-8 overload maps the same way: FEB3 becomes 0633, while the ligature FEFC has no row
    // and passes through.
    EXPECT_EQ(ArabicBaseForm::Extract("\uFEB3\uFEFC\u0645"), "\u0633\uFEFC\u0645");
    EXPECT_EQ(ArabicBaseForm::Extract(""), "");
}

TEST(ArabicBaseForm, LetterFormsAndTheReversedConnectedForm) {
    EXPECT_EQ(ArabicBaseForm::GetLetterForm(u'\u0628', ArabicBaseForm::Initial), u'\uFE91');
    // The input may itself be a presentation form: final beh FE90 is reduced to 0628 before its
    // medial form FE92 is looked up.
    EXPECT_EQ(ArabicBaseForm::GetLetterForm(u'\uFE90', ArabicBaseForm::Medial), u'\uFE92');
    EXPECT_EQ(ArabicBaseForm::GetLetterForm(u'\u0637', ArabicBaseForm::Final), u'\uFEC4');
    EXPECT_EQ(ArabicBaseForm::GetLetterForm(u'\u0649', ArabicBaseForm::Final), u'\u0649');

    // Beh, seen, meem take the initial, medial and final forms FE91, FEB4, FEE2, and the result
    // lists them last letter first.
    EXPECT_EQ(hexCodePoints(ArabicBaseForm::GetConnectedForm(u"\u0628\u0633\u0645")), "FEE2 FEB4 FE91");
    // A lone letter counts as the last of its word and so takes the final form.
    EXPECT_EQ(hexCodePoints(ArabicBaseForm::GetConnectedForm(u"\u0628")), "FE90");
    EXPECT_EQ(ArabicBaseForm::GetConnectedForm(u""), u"");
}
