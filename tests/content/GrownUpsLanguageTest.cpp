/*
 * Checks how the language of the texts for grown-ups is chosen from the environment, how texts are
 * looked up in the built catalogues, and how a missing or damaged catalogue falls back to English.
 * The language in force is shared by the whole process: use() sets it and returns the language
 * that really took effect, and tr(), current() and rightToLeft() then answer for it. A test must
 * therefore call use() before it checks any text.
 */
#include "content/GrownUpsLanguage.h"

#include "platform/Log.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <unistd.h>

using namespace grown_ups_language;
using platform::Log;

namespace {

const char* kThrownAway = "Thrown away. Tap the microphone to try again.";

// A folder of catalogues of the test's own, removed with it; English in force again after it.
struct CatalogueFolder {
    // The process id keeps test processes running at the same time out of each other's folders.
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("alifba-locale-" + std::to_string(::getpid()));
    CatalogueFolder() { std::filesystem::create_directories(path); }
    // English is put back first, so that no catalogue from this folder is in force when its files
    // are deleted.
    ~CatalogueFolder() {
        use(Language::English, {});
        std::filesystem::remove_all(path);
    }
    // Follows gettext's layout, code/LC_MESSAGES/alifba.mo, and replaces an earlier file of that
    // code. The stream is a temporary, closed at the end of its statement, so the bytes are
    // written out before use() reads them.
    void write(const std::string& code, const std::string& bytes) const {
        const auto folder = path / code / "LC_MESSAGES";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "alifba.mo", std::ios::binary) << bytes;
    }
};

// A file that cannot be opened gives an empty string; the caller has to check the size.
std::string builtCatalogue(const std::string& code) {
    std::ifstream in(std::filesystem::path(ALIFBA_LOCALE_DIR) / code / "LC_MESSAGES/alifba.mo",
                     std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace

TEST(GrownUpsLanguage, TheDesktopsLocaleChoosesTheLanguage) {
    using Env = std::map<std::string, std::string>;
    // LC_ALL comes before LC_MESSAGES and that before LANG, an empty value counting as unset. The
    // winner decides alone: LC_ALL=de_DE gives English even beside an Arabic LANG. LANGUAGE is
    // then searched for its first known entry, so "de:nl:ar_SA:fr" passes over de and nl and gives
    // Arabic, while "de:nl" has none and leaves the choice to LANG.
    struct Case {
        Env env;
        Language expected;
    } cases[] = {
        {{}, Language::English},
        {{{"LANG", "ar_EG.UTF-8"}}, Language::Arabic},
        {{{"LANG", "fr_FR.UTF-8"}}, Language::French},
        {{{"LANG", "fr_CA@euro"}}, Language::French},
        {{{"LANG", "de_DE.UTF-8"}}, Language::English}, // no catalogue: English
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "ar_MA.UTF-8"}}, Language::Arabic},
        {{{"LC_MESSAGES", "ar_MA.UTF-8"}, {"LC_ALL", "fr_BE.UTF-8"}}, Language::French},
        {{{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "ar_EG.UTF-8"}}, Language::English}, // LC_ALL wins
        {{{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "fr"}}, Language::French},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de:nl:ar_SA:fr"}}, Language::Arabic}, // first known
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "de:nl"}}, Language::French},
        {{{"LANG", "C"}, {"LANGUAGE", "ar"}}, Language::English}, // gettext ignores LANGUAGE beside C
        {{{"LANG", ""}, {"LC_ALL", ""}, {"LANGUAGE", ":fr"}}, Language::French},
        {{{"LANG", "arabic"}}, Language::English},
        {{{"LANG", "ar"}}, Language::Arabic},
    };
    for (const Case& c : cases) {
        // Answers as getenv does, with null for an unset variable, so that unset and empty can be
        // told apart.
        const auto get = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        std::string shown;
        for (const auto& [k, v] : c.env)
            shown += k + "=" + v + " ";
        EXPECT_EQ(fromEnvironment(get), c.expected) << shown;
    }
}

TEST(GrownUpsLanguage, TheBuiltCataloguesTranslateAndEnglishIsTheText) {
    ASSERT_EQ(use(Language::French, {ALIFBA_LOCALE_DIR}), Language::French);
    EXPECT_EQ(tr(kThrownAway), "Enregistrement supprimé. Touchez le micro pour réessayer.");
    EXPECT_EQ(tr("A text no catalogue has"), "A text no catalogue has");
    // Marks are filled by number, and the French text has a no-break space before the colon, so an
    // ordinary space would not match.
    EXPECT_EQ(tr("Page {1} of {2}:", {"3", "7"}), "Page 3 sur 7\u00a0:");
    EXPECT_FALSE(rightToLeft());
    ASSERT_EQ(use(Language::Arabic, {ALIFBA_LOCALE_DIR}), Language::Arabic);
    EXPECT_NE(tr(kThrownAway), kThrownAway) << "switched without a restart";
    EXPECT_TRUE(rightToLeft());
    EXPECT_EQ(use(Language::English, {ALIFBA_LOCALE_DIR}), Language::English);
    EXPECT_EQ(tr(kThrownAway), kThrownAway);
    EXPECT_EQ(tr("Page {1} of {2}:", {"3", "7"}), "Page 3 of 7:");
    EXPECT_EQ(tr("Page {1} of {2}:", {"3"}), "Page 3 of {2}:") << "a value missing leaves its mark";
    EXPECT_FALSE(rightToLeft());
}

TEST(GrownUpsLanguage, AMissingOrBrokenCatalogueLeavesEnglish) {
    Log::setEcho(false);
    CatalogueFolder folder;
    Log::clear();
    EXPECT_EQ(use(Language::French, {folder.path}), Language::English) << "no catalogue";
    EXPECT_EQ(current(), Language::English);
    EXPECT_EQ(tr(kThrownAway), kThrownAway);

    const std::string good = builtCatalogue("fr");
    // Stops here if the French catalogue was not built: an empty read would make the damaged
    // copies below meaningless, and byte 12 has to exist to be changed.
    ASSERT_GT(good.size(), 28u);
    std::string pointsOutside = good;
    pointsOutside[12] = '\x7f'; // the table of message ids starts past the end
    for (const std::string& broken : {std::string("not a catalogue at all"), good.substr(0, good.size() / 2),
                                      pointsOutside, std::string()}) {
        folder.write("fr", broken);
        Log::clear();
        // The second folder holds a good French catalogue, yet the result is English: a broken
        // file ends the search instead of passing it on to the next folder.
        EXPECT_EQ(use(Language::French, {folder.path, ALIFBA_LOCALE_DIR}), Language::English);
        EXPECT_EQ(tr(kThrownAway), kThrownAway);
        EXPECT_EQ(Log::count("is broken"), 1u);
    }
    // Same path, whole bytes: this shows that the refusals above came from the damage and that a
    // refused catalogue is not remembered.
    folder.write("fr", good);
    EXPECT_EQ(use(Language::French, {folder.path}), Language::French) << "the same bytes, whole";
    EXPECT_TRUE(readableCatalogue(folder.path / "fr/LC_MESSAGES/alifba.mo"));
}
