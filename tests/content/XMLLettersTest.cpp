/*
 * Checks the letter table with which RTL::Fix joins Arabic letters, from the XML to the shaped
 * text. A successful load installs its rows in the global RTL state, and a direct load that fails
 * leaves that state as it was. The load that runs as a coroutine differs: when it fails it still
 * marks a table as installed, so that whatever waits for one can go on with unjoined text.
 */
#include "content/XMLLetters.h"
#include "content/RTL.h"
#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "support/ScratchDir.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <utf8proc.h>

using platform::Log;
using platform::text::hexCodePoints;

namespace {

// The RTL state and the log outlive a test. Both are emptied first, because several tests count
// log lines or need to start without a table, and RTL is reset again afterwards so that no table
// shapes text in later tests.
class XMLLettersFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RTL::Reset();
        Log::clear();
    }
    void TearDown() override { RTL::Reset(); }
};

// A single row is enough to shape beh: r is the base letter, f the initial, m the medial and l the
// final form.
const char* kSmallTable = "<XMLLetters><letters>"
                          "<letter><r>ب</r><f>ﺑ</f><m>ﺒ</m><l>ﺐ</l></letter>"
                          "</letters></XMLLetters>";

// utf8proc keeps the tag of the compatibility decomposition with each character, which tells
// whether a presentation form is isolated, initial, medial or final.
utf8proc_int16_t decompositionType(char16_t c) {
    return utf8proc_get_property(c)->decomp_type;
}
// Compatibility decomposition: a presentation form decomposes to the letters it shows.
std::string nfkd(std::string_view utf8) {
    // The copy supplies the terminating null that utf8proc_NFKD needs and a string_view may lack.
    // The result comes from malloc, so it is freed here once copied.
    const std::string in(utf8);
    utf8proc_uint8_t* out = utf8proc_NFKD(reinterpret_cast<const utf8proc_uint8_t*>(in.c_str()));
    std::string result(reinterpret_cast<const char*>(out));
    std::free(out);
    return result;
}
// Takes one UTF-16 unit, which is a whole character for the Arabic presentation forms because they
// lie below U+10000.
std::string firstCharacter(const std::string& utf8) {
    return platform::text::toUtf8(platform::text::toUtf16(utf8).substr(0, 1));
}

} // namespace

TEST_F(XMLLettersFixture, ShippedTableShapesWords) {
    ASSERT_TRUE(XMLLetters::Load());
    struct Case {
        const char* word;
        const char* expected;
    };
    // In باب the first beh is initial (FE91) and the alef final (FE8E); alef does not join
    // forward, so the last beh stands alone and keeps its base code 0628. In سلام lam and alef
    // merge into the ligature FEFC, so four letters give three codes. Vowel marks stay in place
    // without breaking a join, while joining strokes only force a form and are dropped.
    const Case cases[] = {
        {"باب", "FE91 FE8E 0628"},
        {"شمس", "FEB7 FEE4 FEB2"},
        {"أسد", "0623 FEB3 FEAA"},
        {"مدرسة", "FEE3 FEAA 0631 FEB3 FE94"},
        {"على", "FECB FEE0 FEF0"},
        {"سلام", "FEB3 FEFC 0645"},
        {"لأب", "FEF7 0628"},
        {"ئ", "0626"},
        {"\u0640ع\u0640", "FECC"},
        // Hamza joins neither side: the letter before it ends the word.
        {"شيء", "FEB7 FEF2 0621"},
        {"بطء", "FE91 FEC2 0621"},
        {"عبء", "FECB FE90 0621"},
        {"ملء", "FEE3 FEDE 0621"},
        {"يتساءلون", "FEF3 FE98 FEB4 FE8E 0621 FEDF FEEE 0646"},
        {"جزءا", "FE9F FEB0 0621 0627"},
        // Words do not join across a space.
        {"قلم أحمر", "FED7 FEE0 FEE2 0020 0623 FEA3 FEE4 FEAE"},
        {"باب بيت", "FE91 FE8E 0628 0020 FE91 FEF4 FE96"},
        {"الأم", "0627 FEF7 0645"},
        {"مُحَمَّد", "FEE3 064F FEA4 064E FEE4 064E 0651 FEAA"},
        {"ـبـ", "FE92"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hexCodePoints(RTL::Fix(c.word)), c.expected) << c.word;
    EXPECT_EQ(Log::lines().size(), 0u);
}

// Every form of every row must be a presentation form of the row's own letter, and of the right
// kind: initial, medial and final for letters that join forward, isolated and final otherwise.
TEST_F(XMLLettersFixture, ShippedTableRowsHoldTheirOwnPresentationForms) {
    ASSERT_TRUE(XMLLetters::Load());
    ASSERT_GE(RTL::letters->size(), 36u);
    for (const auto& [key, row] : *RTL::letters) {
        const bool joinsForward =
            std::find(RTL::exceptions.begin(), RTL::exceptions.end(), key) == RTL::exceptions.end();
        SCOPED_TRACE(row.r);
        for (const std::string* form : {&row.f, &row.m, &row.l})
            EXPECT_EQ(nfkd(firstCharacter(*form)), nfkd(row.r)) << hexCodePoints(*form);
        if (key == u'\u0621') continue; // hamza has one form only
        const char16_t f = platform::text::toUtf16(row.f).front();
        const char16_t m = platform::text::toUtf16(row.m).front();
        const char16_t l = platform::text::toUtf16(row.l).front();
        EXPECT_EQ(decompositionType(l), UTF8PROC_DECOMP_TYPE_FINAL);
        // A letter that does not join forward looks isolated at the start of a word and final in
        // the middle, so its f and m hold those forms.
        EXPECT_EQ(decompositionType(f),
                  joinsForward ? UTF8PROC_DECOMP_TYPE_INITIAL : UTF8PROC_DECOMP_TYPE_ISOLATED);
        EXPECT_EQ(decompositionType(m),
                  joinsForward ? UTF8PROC_DECOMP_TYPE_MEDIAL : UTF8PROC_DECOMP_TYPE_FINAL);
    }
}

TEST_F(XMLLettersFixture, UnreadableTableLogsOneLineAndInstallsNothing) {
    struct Case {
        const char* what;
        const char* bytes;
        const char* logged;
    };
    // Rows are keyed by the first character of r, so بب collides with ب although the texts differ.
    const Case cases[] = {
        {"not well-formed", "<XMLLetters><letters>", "Letter table Gameplay/letters:"},
        {"another root", "<Letters/>", "Letter table Gameplay/letters:"},
        {"a letter listed twice",
         "<XMLLetters><letters><letter><r>ب</r></letter><letter><r>بب</r></letter></letters></XMLLetters>",
         "letter 'بب' (0628 0628) is listed twice"},
        {"a letter without r", "<XMLLetters><letters><letter><f>ﺑ</f></letter></letters></XMLLetters>",
         "letter 1 has no \"r\""},
        {"an empty exception", "<XMLLetters><exceptions><l/></exceptions></XMLLetters>",
         "an empty entry in \"exceptions\""},
    };
    for (const Case& c : cases) {
        Log::clear();
        EXPECT_FALSE(XMLLetters{}.SerializeLevelFromXML("Gameplay/letters", c.bytes)) << c.what;
        ASSERT_EQ(Log::lines().size(), 1u) << c.what;
        EXPECT_TRUE(Log::contains(c.logged)) << c.what << ": " << Log::lines()[0].text;
        EXPECT_FALSE(RTL::letters.has_value()) << c.what;
    }
}

// The broken document must not clear the row installed before it: two behs still give the initial
// form FE91 and the final form FE90.
TEST_F(XMLLettersFixture, AFailedReloadKeepsThePreviousTable) {
    ASSERT_TRUE(XMLLetters{}.SerializeLevelFromXML("small", kSmallTable));
    EXPECT_FALSE(XMLLetters{}.SerializeLevelFromXML("broken", "<XMLLetters>"));
    EXPECT_EQ(hexCodePoints(RTL::Fix("بب")), "FE91 FE90");
}

TEST_F(XMLLettersFixture, MissingTableLogsOneLineAndShapingLeavesTextUnchanged) {
    const auto saved = platform::Resources::root();
    platform::Resources::setRoot(std::filesystem::temp_directory_path() / "alifba-no-assets");
    EXPECT_FALSE(XMLLetters::Load());
    platform::Resources::setRoot(saved);
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_EQ(Log::lines()[0].text, "Letter table is missing - 'Gameplay/letters'");

    // This load comes after the line count, so what it logs has no bearing on the check above.
    EXPECT_FALSE(XMLLetters::LoadFile("/nonexistent/letters.xml"));
    EXPECT_EQ(RTL::Fix("باب"), "باب");
}

TEST_F(XMLLettersFixture, AGameLoadOfATableThatCannotBeUsedGivesUpAndPlaysUnjoined) {
    struct Host : platform::Component {};
    const auto saved = platform::Resources::root();
    // The cases are an empty file, a truncated one, a table without letters and, for nullptr, no
    // file at all.
    for (const char* bytes :
         std::initializer_list<const char*>{"", "<XMLLetters><letters>", "<XMLLetters/>", nullptr}) {
        RTL::Reset();
        Log::clear();
        ScratchDir dir;
        std::filesystem::create_directories(std::filesystem::path(dir.path()) / "Gameplay");
        if (bytes) std::ofstream(std::filesystem::path(dir.path()) / "Gameplay/letters.xml") << bytes;
        platform::Resources::setRoot(dir.path());
        testing_support::TestWorld world;
        auto* host = world.scene().createObject("host")->AddComponent<Host>();
        XMLLetters document;
        host->StartCoroutine(document.LoadFromResources(XMLLetters::kPath));
        for (int i = 0; i < 3; ++i)
            world.step();
        // The root goes back before the assertions, since a failing ASSERT leaves the test at once
        // and later tests would look for assets in the scratch directory.
        platform::Resources::setRoot(saved);
        const std::string what = bytes ? std::string("\"") + bytes + "\"" : "no file";
        ASSERT_TRUE(RTL::letters.has_value()) << what << ": the game would wait for ever";
        EXPECT_EQ(RTL::Fix("باب"), "باب") << what;
        EXPECT_EQ(RTL::Fix("بيت"), "بيت") << what;
        EXPECT_EQ(Log::count("Error: "), 0u) << what;
        EXPECT_LE(Log::lines().size(), 2u) << what << ": the reason and that shaping is off";
    }
}

TEST_F(XMLLettersFixture, LoadFromResourcesInstallsTheTableAfterAFrame) {
    struct Host : platform::Component {};
    testing_support::TestWorld world;
    auto* host = world.scene().createObject("host")->AddComponent<Host>();
    XMLLetters document;
    host->StartCoroutine(document.LoadFromResources(XMLLetters::kPath));
    // Starting the coroutine runs it only up to its first wait, so no table may be there yet; the
    // step below resumes it.
    EXPECT_FALSE(RTL::letters.has_value()) << "installed only after the first wait";
    world.step();
    ASSERT_TRUE(RTL::letters.has_value());
    EXPECT_EQ(document.letters.size(), RTL::letters->size());
    EXPECT_EQ(RTL::letterReaplace->size(), document.letterReaplace.size());
}
