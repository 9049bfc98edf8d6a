#include "app/GameProcess.h"

#include "platform/KeyValueStore.h"
#include "progress/UserInfo.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

using app_test::GameRun;
using app_test::occurrences;
using app_test::runGame;
using app_test::slurp;
namespace fs = std::filesystem;

namespace {

// The last playing level of the profile a fresh start plays (none chosen yet), as the game stored it.
int storedLastLevel(const ScratchDir& data) {
    platform::KeyValueStore store(data.file("progress.sqlite"));
    return store.GetInt(UserInfo::getPrefsKey(UserInfo::Keys::LastPlayingLevel, -1), -1);
}

} // namespace

// --data-dir holds everything the game writes: progress, analytics and its log, and the user's own
// folder is left alone. The terminal shows warnings and errors only, every line with --verbose.
TEST(GameDataFolder, EverythingTheGameWritesGoesToTheDataFolder) {
    ScratchDir home, data;
    const std::string env = "HOME=" + home.path() + " XDG_DATA_HOME=" + home.file("xdg");
    GameRun r = runGame("--headless --frames 5 --data-dir " + data.path(), env);
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* file : {"progress.sqlite", "analytics.jsonl", "alifba.log"})
        EXPECT_TRUE(fs::exists(data.file(file))) << file;
    EXPECT_FALSE(fs::exists(home.file(".local/share/alifba")));
    EXPECT_FALSE(fs::exists(home.file("xdg/alifba")));

    const std::string log = slurp(data.file("alifba.log"));
    EXPECT_NE(log.find(" LoadLevelGameplay/Levels/level0\n"), std::string::npos) << log;
    EXPECT_NE(log.find(" Loaded Time: "), std::string::npos);
    EXPECT_NE(log.find(" Alifba ran 5 frames headless\n"), std::string::npos);
    std::istringstream terminal(r.err);
    for (std::string line; std::getline(terminal, line);)
        EXPECT_TRUE(line.starts_with("warning: ") || line.starts_with("error: ")) << line;

    GameRun verbose = runGame("--headless --frames 5 --verbose --data-dir " + data.path(), env);
    EXPECT_EQ(verbose.status, 0);
    EXPECT_NE(verbose.err.find("LoadLevelGameplay/Levels/level0\n"), std::string::npos) << verbose.err;
    // The second run appends to the same log.
    EXPECT_EQ(occurrences(slurp(data.file("alifba.log")), " Loaded Time: "), 2u);
}

// A level index past the last level: stored, the game still opens (on the splash, the map showing the
// last pin); from the command line, it plays the last level and stores it as the last level, which
// later starts find again rather than an empty panel or a crash.
TEST(GameDataFolder, AnIndexPastTheLastLevelPlaysTheLastOne) {
    ScratchDir data;
    {
        platform::KeyValueStore store(data.file("progress.sqlite"));
        store.SetInt(UserInfo::getPrefsKey(UserInfo::Keys::LastPlayingLevel, -1), 1500000000);
    }
    const std::string dataDir = " --data-dir " + data.path();
    GameRun stored = runGame("--headless --frames 5" + dataDir);
    ASSERT_EQ(stored.status, 0) << stored.err;

    GameRun asked = runGame("--headless --frames 5 --level 2000000000" + dataDir);
    ASSERT_EQ(asked.status, 0) << asked.err;
    EXPECT_EQ(storedLastLevel(data), 59);
    EXPECT_EQ(runGame("--headless --frames 5 --level 75" + dataDir).status, 0);
    EXPECT_EQ(runGame("--headless --frames 5" + dataDir).status, 0);
    EXPECT_EQ(storedLastLevel(data), 59);
    // Each of the two starts given a level played the last level.
    const std::string shown = R"("screen":"Level 60 - Profile: -1","event":"screen_view")";
    EXPECT_EQ(occurrences(slurp(data.file("analytics.jsonl")), shown), 2u);
}

// A store the game cannot write (here a file size limit of nothing: every write past it fails, as on a
// full disk) is still read: the game plays on, with one line saying progress cannot be saved, and
// neither ends on the failed writes nor touches the stored progress.
TEST(GameDataFolder, AStoreThatCannotBeWrittenStillPlaysAndKeepsItsProgress) {
    ScratchDir data;
    const std::string key = UserInfo::getPrefsKey(UserInfo::Keys::LevelOpenIndex, 0);
    {
        platform::KeyValueStore store(data.file("progress.sqlite"));
        store.SetInt(key, 7);
    }
    GameRun r =
        runGame("--headless --autoplay 1 --mistakes 0 --seed 3 --data-dir " + data.path(), "ulimit -f 0;");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("level=1 stars=3", 0), 0u) << r.out;
    EXPECT_EQ(occurrences(r.err, "cannot be written"), 1u) << r.err;
    EXPECT_EQ(occurrences(r.err, "Cannot write key"), 0u) << r.err;
    platform::KeyValueStore store(data.file("progress.sqlite"));
    EXPECT_EQ(store.GetInt(key, -1), 7);
}
