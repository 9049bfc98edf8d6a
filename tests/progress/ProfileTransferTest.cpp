/*
 * Checks that a profile's facts and letter tallies survive the way through an export file, and
 * that a refused import leaves the store untouched. Most tests start from TransferWorld, export a
 * profile, change the text where a bad file is wanted, import it and compare the store's entries
 * before and after. A changed document goes through resealed, so that it gets past the checksum to
 * the rule under test. HOME and the language in use belong to the whole process, so the tests that
 * change them also put them back.
 */
#include "progress/ProfileTransfer.h"

#include "content/GrownUpsLanguage.h"
#include "content/StoredFacts.h"
#include "platform/KeyValueStore.h"
#include "progress/LetterTallies.h"
#include "support/ScratchDir.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

using nlohmann::json;
using platform::KeyValueStore;
namespace fs = std::filesystem;

namespace {

// Reads the bytes as they are, up to the end of the stream. A file that cannot be opened gives an
// empty string.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
// The stream is a temporary, so the file is flushed and closed by the end of the statement and can
// be read at once.
void spit(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A store with progress on profiles 1 and 2 and the device-wide switches.
struct TransferWorld {
    // The directory must be declared before the store: members are built in this order, and the
    // store's path comes from the directory. They go in reverse, the store first.
    ScratchDir dir;
    KeyValueStore store{dir.file("progress.sqlite")};
    TransferWorld() {
        for (int p : {1, 2}) {
            const std::string u = "U_" + std::to_string(p) + "_";
            store.SetInt(u + "LevelStars_0", 3);
            // The values that depend on p make the two profiles differ, so an import into profile
            // 2 that did nothing would be noticed.
            store.SetInt(u + "LevelStars_4", p);
            store.SetInt(u + "LevelOpenIndex", 5 + p);
            store.SetInt(u + "Curriculum", 2); // written by today's game
            store.SetInt(u, 2);                // the monster last shown in the bar
            store.SetString(u + "Monster_1", "Magnet");
            store.SetFloat(u + "MonsterGageValue_1", 0.1f * static_cast<float>(p));
            store.SetString(u + "MonsterLastUsed_1", "638700000000000000");
            LetterTallies::record(store, p, "ب", {MonsterInputType::Letter, false, "ت", 2.5f});
            LetterTallies::record(store, p, "ب", {MonsterInputType::SoundLetter, true, "", 1.f});
            LetterTallies::record(store, p, "بيت", {MonsterInputType::Word, true, "", 4.f});
        }
        // These keys lie outside both profiles and must neither be exported nor be changed by an
        // import.
        store.SetInt("MusicEnable", 0);
        store.SetInt("LastProfileId", 1);
    }
    // Every key of the store, with its value.
    std::vector<KeyValueStore::Entry> all() { return store.Entries(""); }
    // The profile's keys with the profile part taken out, so that two profiles compare.
    std::vector<KeyValueStore::Entry> profile(int p) {
        std::vector<KeyValueStore::Entry> out;
        for (const std::string& prefix : {ProfileTransfer::FactPrefix(p), LetterTallies::prefix(p)})
            for (auto e : store.Entries(prefix)) {
                // Cuts the profile's digit and the underscore after it, then puts an underscore
                // back: U_1_LevelStars_0 and U_2_LevelStars_0 both become U__LevelStars_0. This
                // holds for profile numbers of one digit.
                e.key = prefix.substr(0, prefix.size() - 2) + "_" + e.key.substr(prefix.size());
                out.push_back(std::move(e));
            }
        return out;
    }
    std::string exportOf(int p) {
        const std::string file = dir.file("export-" + std::to_string(p) + ".json");
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a function that returns a string. Exporting the same profile again uses the
        // same file name.
        EXPECT_TRUE(ProfileTransfer::Export(store, p, file).ok);
        return file;
    }
};

// The document with `change` made to it and the checksum made right again.
std::string resealed(const std::string& text, const std::function<void(json&)>& change) {
    json doc = json::parse(text);
    change(doc);
    // The sum is taken over the compact text, which still holds the old checksum, while the result
    // is written with indentation. So the checksum is not one over the bytes of the file.
    doc["checksum"] = ProfileTransfer::Checksum(doc.dump());
    return doc.dump(2);
}

} // namespace

TEST(ProfileTransfer, AnExportComesBackExactlyIntoAnyProfile) {
    TransferWorld w;
    const auto first = w.profile(1);
    const std::string file = w.exportOf(1);
    const json doc = json::parse(slurp(file));
    EXPECT_EQ(doc["format"], "alifba-profile");
    EXPECT_EQ(doc["formatVersion"], 1);
    EXPECT_EQ(doc["facts"]["LevelStars_0"], 3);
    // The empty name is the key that consists of the profile's prefix alone, U_1_.
    EXPECT_EQ(doc["facts"][""], 2);
    EXPECT_EQ(doc["letters"]["ب"]["confusedWith"]["ت"], 1);
    EXPECT_FALSE(doc["facts"].contains("MusicEnable")) << "only the profile's own facts";

    // Into an empty profile, and over one with other progress of its own, which goes entirely.
    for (int into : {3, 2}) {
        const auto result = ProfileTransfer::Import(w.store, into, file);
        ASSERT_TRUE(result.ok) << result.message;
        EXPECT_EQ(w.profile(into), first) << into;
    }
    EXPECT_EQ(w.profile(1), first);
    // The default of 1 differs from the stored 0, so a key that got lost would fail here.
    EXPECT_EQ(w.store.GetInt("MusicEnable", 1), 0);

    // Back over itself after more play: as it was at the export.
    w.store.SetInt("U_1_LevelStars_9", 1);
    // Both the extra stars and the tally of a letter the export does not have must be gone after
    // the import: it replaces the profile and does not merge into it.
    LetterTallies::record(w.store, 1, "ت", {MonsterInputType::Letter, true, "", 1});
    ASSERT_TRUE(ProfileTransfer::Import(w.store, 1, file).ok);
    EXPECT_EQ(w.profile(1), first);
}

TEST(ProfileTransfer, ABadFileIsRefusedAndNothingChanges) {
    TransferWorld w;
    const std::string good = slurp(w.exportOf(1));
    std::string garbage(4096, '\0');
    // The fixed seed gives the same bytes on every run.
    std::mt19937 random(7);
    for (char& c : garbage)
        c = static_cast<char>(random());
    std::string edited = good;
    // Two stars are a possible value, so only the checksum, left as it was, can give the edit
    // away. The 17 characters include the space after the colon; if the export were written
    // without it, replace would throw.
    edited.replace(edited.find("\"LevelStars_0\": 3"), 17, "\"LevelStars_0\": 2");

    const struct {
        const char* name;
        std::string text;
        // A part of the message the import must give, so that each case is refused for its own
        // reason and not by an earlier check.
        const char* says;
    } cases[] = {
        {"cut short", good.substr(0, good.size() / 2), "cut short"},
        {"binary garbage", garbage, "not an export"},
        {"another JSON document", "{\"levels\": [1, 2]}", "not an export"},
        {"a newer format",
         resealed(good, [](json& d) { d["formatVersion"] = ProfileTransfer::kFormatVersion + 1; }), "newer"},
        {"edited by hand", edited, "checksum"},
        {"stars out of range", resealed(good, [](json& d) { d["facts"]["LevelStars_0"] = 7; }),
         "LevelStars_0"},
        {"stars as text", resealed(good, [](json& d) { d["facts"]["LevelStars_0"] = "3"; }), "LevelStars_0"},
        {"a broken tally", resealed(good, [](json& d) { d["letters"]["ب"]["right"] = -4; }), "ب"},
        {"nested 100,000 deep", std::string(100000, '[') + std::string(100000, ']'), "nest"},
        // The checksum copies and writes the whole document: deep inside an export is the crash.
        {"deep inside an export",
         R"({"format": "alifba-profile", "formatVersion": 1, "checksum": "sha256:0", "x": )" +
             std::string(100000, '[') + std::string(100000, ']') + "}",
         "nest"},
    };
    // Taken over the whole store, so a refused import may not touch the target profile, the other
    // profile or the device-wide keys.
    const auto before = w.all();
    for (const auto& c : cases) {
        const std::string file = w.dir.file("bad.json");
        spit(file, c.text);
        const auto result = ProfileTransfer::Import(w.store, 2, file);
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_NE(result.message.find(c.says), std::string::npos) << c.name << ": " << result.message;
        EXPECT_EQ(w.all(), before) << c.name;
    }

    // A huge file is refused by its size; a missing one because it cannot be read.
    const std::string huge = w.dir.file("huge.json");
    spit(huge, "{");
    // Grows the file from one byte to 104,857,600 without building a string of that size first.
    fs::resize_file(huge, 100u * 1024 * 1024);
    for (const std::string& file : {huge, w.dir.file("missing.json")}) {
        const auto result = ProfileTransfer::Import(w.store, 2, file);
        EXPECT_FALSE(result.ok) << file;
        EXPECT_EQ(w.all(), before) << file;
    }
    EXPECT_NE(ProfileTransfer::Import(w.store, 2, huge).message.find("too big"), std::string::npos);
}

// Only the facts the game keeps come in: a name no stored fact has, or a level or monster that cannot
// be, is refused with its name, and nothing changes.
TEST(ProfileTransfer, AFactTheGameDoesNotKeepIsRefused) {
    TransferWorld w;
    const std::string good = slurp(w.exportOf(1));
    const auto before = w.all();
    // Each name gets the value 1, and the message must name it as unknown. LevelStars_01 would be
    // a second spelling of level 1, and LevelStars lacks the level number it needs.
    for (const char* name : {"Whatever", "LevelStars_-1", "LevelStars_01", "LevelStars_100000", "Monster_7",
                             "LevelStars", "LastLetterGroup_2", "BoosterCount_2", "LevelScore"}) {
        const std::string file = w.dir.file("bad.json");
        spit(file, resealed(good, [&](json& d) { d["facts"][name] = 1; }));
        const auto result = ProfileTransfer::Import(w.store, 2, file);
        EXPECT_FALSE(result.ok) << name;
        EXPECT_NE(result.message.find(std::string("no fact called \"") + name), std::string::npos)
            << result.message;
        EXPECT_EQ(w.all(), before) << name;
    }
    // A float the store would keep as infinity is out of range, not imported and then refused on export.
    spit(w.dir.file("bad.json"), resealed(good, [](json& d) { d["facts"]["MonsterGageValue_1"] = 1e30; }));
    EXPECT_FALSE(ProfileTransfer::Import(w.store, 2, w.dir.file("bad.json")).ok);
}

// Whatever play can store comes back: random stores within every stored fact's range export and import
// into another profile unchanged, the edges of each range included.
TEST(ProfileTransfer, EveryReachableStoreComesBackThroughAnExport) {
    std::mt19937 random(2024);
    for (int round = 0; round < 40; ++round) {
        // A fresh store each round, so profile 3 is empty before the import and holds nothing from
        // the round before.
        ScratchDir dir;
        KeyValueStore store(dir.file("progress.sqlite"));
        for (const auto& fact : stored_facts::kFacts) {
            // The key is the prefix, the fact's name and, where the fact has one, a number. For a
            // letter that is the code point in decimal, from 1575 to 1610.
            std::string key = ProfileTransfer::FactPrefix(1) + std::string(fact.name);
            if (fact.suffix == stored_facts::Suffix::Level)
                key += "_" + std::to_string(random() % (round % 2 ? stored_facts::kMaxLevels : 40));
            else if (fact.suffix == stored_facts::Suffix::Monster)
                key += "_" + std::to_string(random() % stored_facts::kMonsterTypes);
            else if (fact.suffix == stored_facts::Suffix::Letter)
                key += "_" + std::to_string(0x0627 + random() % 36); // from alef to yeh

            // Odd and even rounds draw from different level ranges, and as 2 and 3 share no
            // factor, six rounds in a row pair each range with each edge.
            const int edge = round % 3; // the low end, the high end, or between
            const double span = fact.high - fact.low;
            // The draw between the edges is rounded down to a whole step and stays below high:
            // with a range of 0 to 3, a draw of 0.5 gives floor(1.5) = 1. High itself comes from
            // the rounds with edge 1.
            const double v =
                edge == 0   ? fact.low
                : edge == 1 ? fact.high
                            : fact.low + std::floor(span * std::uniform_real_distribution<>(0, 1)(random));
            switch (fact.kind) {
            case stored_facts::Kind::Int:
                store.SetInt(key, static_cast<int>(v));
                break;
            case stored_facts::Kind::Float:
                // The factor gives the number a fraction, 10 becoming about 9.99, so the export
                // has to write floats precisely enough to read the same one back.
                store.SetFloat(key, static_cast<float>(v) * 0.999f);
                break;
            case stored_facts::Kind::Digits:
                // For digits and text the range limits the length, so v is the number of
                // characters here.
                store.SetString(key, std::string(static_cast<size_t>(v), '7'));
                break;
            case stored_facts::Kind::Text:
                store.SetString(key, std::string(static_cast<size_t>(v), 'M'));
                break;
            }
        }
        LetterTallies::record(store, 1, "ب", {MonsterInputType::Letter, false, "ت", 2.5f});
        const std::string file = dir.file("export.json");
        ASSERT_TRUE(ProfileTransfer::Export(store, 1, file).ok);
        const auto result = ProfileTransfer::Import(store, 3, file);
        ASSERT_TRUE(result.ok) << "round " << round << ": " << result.message;
        auto from = store.Entries(ProfileTransfer::FactPrefix(1));
        auto to = store.Entries(ProfileTransfer::FactPrefix(3));
        // The loop indexes both lists with i, so the test must stop here if their sizes differ.
        ASSERT_EQ(from.size(), to.size());
        for (size_t i = 0; i < from.size(); ++i) {
            // Drops the four characters of U_1_ or U_3_. For the key that is the prefix alone this
            // leaves an empty string. Comparing by index relies on both profiles being listed in
            // the same order.
            EXPECT_EQ(from[i].key.substr(4), to[i].key.substr(4));
            EXPECT_EQ(from[i].value, to[i].value) << from[i].key;
        }
    }
}

TEST(ProfileTransfer, AnExportThatCannotBeWrittenSaysSoAndLeavesNothing) {
    TransferWorld w;
    // A path below a plain file cannot be opened whatever rights the user has, so the failure does
    // not depend on who runs the test.
    spit(w.dir.file("plain"), "a file, not a folder");
    const auto before = w.all();
    const auto result = ProfileTransfer::Export(w.store, 1, w.dir.file("plain") + "/export.json");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find("cannot write"), std::string::npos) << result.message;
    EXPECT_EQ(w.all(), before);
    EXPECT_EQ(slurp(w.dir.file("plain")), "a file, not a folder");
}

TEST(ProfileTransfer, ExportsGoToTheDocumentsFolderAndTheNewestIsFoundThere) {
    ScratchDir home;
    const char* oldHome = std::getenv("HOME");
    // The value is copied before setenv, which may make the pointer from getenv invalid. After
    // that the pointer only tells whether the variable was set.
    const std::string saved = oldHome ? oldHome : "";
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    const std::string savedConfig = oldConfig ? oldConfig : "";
    setenv("HOME", home.path().c_str(), 1);
    // With this variable unset, the settings are looked for in .config below the scratch home and
    // not in the real user's folder.
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(ProfileTransfer::ExportFolder(), home.path()) << "no documents folder: home";
    fs::create_directories(home.file("Documents"));
    EXPECT_EQ(ProfileTransfer::ExportFolder(), home.file("Documents"));
    fs::create_directories(home.file(".config"));
    fs::create_directories(home.file("Dokumente"));
    // $HOME is written literally, and ExportFolder has to put the home path in its place.
    // Documents still exists, so this also shows that the configured folder wins over it.
    spit(home.file(".config/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    EXPECT_EQ(ProfileTransfer::ExportFolder(), home.path() + "/Dokumente") << "as the desktop names it";
    // The checks above do not stop the test when they fail, so the environment is restored in any
    // case and later tests see the real one.
    if (oldHome)
        setenv("HOME", saved.c_str(), 1);
    else
        unsetenv("HOME");
    // Needs no else: the variable was already removed above.
    if (oldConfig) setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);

    const std::string folder = home.file("Documents");
    EXPECT_EQ(ProfileTransfer::NewestExport(folder), "");
    // The file has to exist before the next name is asked for, so that the second name is chosen
    // with the first one already in the folder.
    const std::string older = ProfileTransfer::NewExportFile(folder, 1);
    spit(older, "{}");
    const std::string newer = ProfileTransfer::NewExportFile(folder, 0);
    EXPECT_NE(newer, older);
    spit(newer, "{}");
    // Written last and so the youngest file in the folder, but it must not be taken for an export.
    spit(home.file("Documents/notes.json"), "{}");
    // Set an hour back by hand, since two files written right after each other may carry the same
    // time.
    fs::last_write_time(older, fs::file_time_type::clock::now() - std::chrono::hours(1));
    EXPECT_EQ(ProfileTransfer::NewestExport(folder), newer);
}

// The grown-up reads what happened in their language; the log keeps it in English.
TEST(ProfileTransfer, TheMessageShownIsInTheGrownUpsLanguage) {
    using grown_ups_language::Language;
    TransferWorld w;
    const std::string file = w.dir.file("bad.json");
    spit(file, "{\"levels\": [1, 2]}");
    EXPECT_EQ(ProfileTransfer::Import(w.store, 2, file).shown,
              ProfileTransfer::Import(w.store, 2, file).message)
        << "English says the same";
    // Stops here if the French texts cannot be loaded, since the comparisons below would then say
    // nothing about the translation.
    ASSERT_EQ(grown_ups_language::use(Language::French, {ALIFBA_LOCALE_DIR}), Language::French);
    const auto refused = ProfileTransfer::Import(w.store, 2, file);
    const std::string exported = ProfileTransfer::Export(w.store, 1, w.dir.file("one.json")).shown;
    const auto imported = ProfileTransfer::Import(w.store, 2, w.dir.file("one.json"));
    // The texts are collected while French is in use, and English is restored before they are
    // compared, so a failed comparison does not leave later tests in French.
    grown_ups_language::use(Language::English, {});
    EXPECT_EQ(refused.shown, file + " n'a pas été importé\u00a0: le fichier n'est pas un export du jeu");
    EXPECT_EQ(refused.message, file + " was not imported: the file is not an export of the game");
    EXPECT_EQ(exported, "profil 1 exporté dans " + w.dir.file("one.json"));
    EXPECT_EQ(imported.shown, w.dir.file("one.json") + " importé dans le profil 2");
}
