#include "app/GameProcess.h"
#include "platform/KeyValueStore.h"
#include "progress/LetterTallies.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

using app_test::runGame;
using platform::KeyValueStore;

namespace {
// The keys of a data folder's store, read with the game stopped.
std::vector<KeyValueStore::Entry> storeOf(const ScratchDir& data) {
    KeyValueStore store(data.file("progress.sqlite"));
    return store.Entries("");
}
} // namespace

// The two options move a child's progress between data folders without opening a window, and a file
// that is not a good export leaves the store as it was.
TEST(GameProfileTransfer, ExportAndImportFromTheCommandLine) {
    ScratchDir home, from, to;
    const std::string env = "HOME=" + home.path() + " XDG_DATA_HOME=" + home.file("data");
    {
        KeyValueStore store(from.file("progress.sqlite"));
        store.SetInt("U_1_LevelStars_0", 3);
        store.SetInt("U_1_LevelOpenIndex", 4);
        LetterTallies::record(store, 1, "ب", {MonsterInputType::Letter, false, "ت", 2});
    }
    const std::string file = home.file("child.json");
    auto out = runGame("--data-dir " + from.path() + " --export-profile 1 " + file, env);
    ASSERT_EQ(out.status, 0) << out.err;
    EXPECT_NE(out.out.find(file), std::string::npos) << "it says where: " << out.out;

    auto in = runGame("--data-dir " + to.path() + " --import-profile 3 " + file, env);
    ASSERT_EQ(in.status, 0) << in.err;
    {
        KeyValueStore store(to.file("progress.sqlite"));
        EXPECT_EQ(store.GetInt("U_3_LevelStars_0"), 3);
        EXPECT_EQ(store.GetInt("U_3_LevelOpenIndex"), 4);
        EXPECT_EQ(LetterTallies::read(store, 3, "ب").confusedWith.at("ت"), 1);
    }

    const auto before = storeOf(to);
    app_test::GameRun refused =
        runGame("--data-dir " + to.path() + " --import-profile 3 " + from.file("progress.sqlite"), env);
    EXPECT_EQ(refused.status, 1);
    const size_t said = refused.err.find("not an export");
    EXPECT_NE(said, std::string::npos) << refused.err;
    EXPECT_EQ(refused.err.find("not an export", said + 1), std::string::npos) << "said once: " << refused.err;
    EXPECT_EQ(storeOf(to), before);

    for (const char* bad :
         {"--export-profile 4 x.json", "--import-profile 1", "--export-profile one x.json"}) {
        const auto r = runGame("--data-dir " + to.path() + " " + std::string(bad), env);
        EXPECT_EQ(r.status, 2) << bad;
    }
    EXPECT_FALSE(std::filesystem::exists(home.file("data"))) << "the user's own data folder is never touched";
}

// With --with-voices the export carries the data folder's recordings, and the import on another data
// folder stores them where the game says them; without it they stay home.
TEST(GameProfileTransfer, RecordingsGoAlongFromTheCommandLineOnlyWhenAsked) {
    ScratchDir home, from, to, plain;
    const std::string env = "HOME=" + home.path() + " XDG_DATA_HOME=" + home.file("data");
    {
        KeyValueStore store(from.file("progress.sqlite"));
        store.SetInt("U_1_LevelOpenIndex", 4);
    }
    // A recording as the game keeps it: here the shipped clip itself stands in for a parent's voice.
    std::filesystem::create_directories(from.file("voices/Numbers"));
    std::filesystem::copy_file(std::string(ALIFBA_ASSETS_DIR) + "/Sounds/Voice/Numbers/3.ogg",
                               from.file("voices/Numbers/3.ogg"));
    for (const bool asked : {false, true}) {
        const std::string file = home.file(asked ? "with.json" : "without.json");
        auto out = runGame("--data-dir " + from.path() + " --export-profile 1 " + file +
                               (asked ? " --with-voices" : ""),
                           env);
        ASSERT_EQ(out.status, 0) << out.err;
        const ScratchDir& into = asked ? to : plain;
        auto in = runGame("--data-dir " + into.path() + " --import-profile 0 " + file, env);
        ASSERT_EQ(in.status, 0) << in.err;
        EXPECT_EQ(std::filesystem::exists(into.file("voices/Numbers/3.ogg")), asked);
    }
    EXPECT_EQ(std::filesystem::file_size(to.file("voices/Numbers/3.ogg")),
              std::filesystem::file_size(from.file("voices/Numbers/3.ogg")));
    EXPECT_FALSE(std::filesystem::exists(home.file("data"))) << "the user's own data folder is never touched";
}
