#include "app/GameProcess.h"

#include "platform/KeyValueStore.h"
#include "progress/UserInfo.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using app_test::GameRun;
using app_test::occurrences;
using app_test::runGame;

// The whole program: a headless autoplay prints one line per level and ends well; bad options are
// refused in one line.
TEST(GameCommandLine, HeadlessAutoplayPrintsALinePerLevel) {
    ScratchDir data;
    const std::string dataDir = " --data-dir " + data.path();
    GameRun r = runGame("--headless --autoplay 2 --mistakes 0 --seed 7" + dataDir);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out.rfind("level=1 stars=3 score=", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\nlevel=2 stars=3 score="), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("segments=5/5 boosters="), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(" monster=Larva "), std::string::npos) << r.out;
    {
        // Given a data folder, the run stores its progress there as a child's play would, under the
        // first profile, which the scripted child chose on the new device.
        platform::KeyValueStore stored(data.file("progress.sqlite"));
        EXPECT_EQ(stored.GetInt(UserInfo::getPrefsKey(UserInfo::Keys::LevelStars, 0) + "_1", 0), 3);
        EXPECT_EQ(stored.GetInt(UserInfo::getPrefsKey(UserInfo::Keys::LastPlayingLevel, 0), 0), 1);
        EXPECT_TRUE(std::filesystem::exists(data.file("analytics.jsonl")));
    }

    EXPECT_EQ(runGame("--level -1" + dataDir).status, 2);
    EXPECT_EQ(runGame("--mistakes 0.5" + dataDir).status, 2) << "mistakes without an autoplay make no sense";
    EXPECT_EQ(runGame("--headless --frames 30 --level 1" + dataDir).status, 0);
}

// The tracing game played by the scripted child: a line per letter, then the victory.
TEST(GameCommandLine, HeadlessTracingAutoplayPrintsALinePerLetter) {
    ScratchDir data;
    GameRun r = runGame("--headless --autoplay-minigame tracing --seed 3 --data-dir " + data.path());
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.out.rfind("trace=", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\nvictory monster=Hypnosis letters=4 emotion=Happy"), std::string::npos) << r.out;
    EXPECT_EQ(runGame("--headless --autoplay-minigame hopscotch --data-dir " + data.path()).status, 2);
}

// Random input plays whole levels through the real input path and the run says how they went.
TEST(GameCommandLine, TheMonkeyPlaysLevelsAndReportsFrameTimeAndMemory) {
    ScratchDir data;
    GameRun r = runGame("--headless --monkey 2 --seed 4 --level 3 --data-dir " + data.path());
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("monkey: levels=2 ended="), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("monkey: frame first="), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("monkey: memory first="), std::string::npos) << r.out;
    EXPECT_EQ(occurrences(r.err, "runtime error"), 0u) << r.err;
}

// --help lists every option and ends well; an option without its value says which one needs a value.
TEST(GameCommandLine, HelpListsEveryOptionAndAMissingValueIsNamed) {
    GameRun help = runGame("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* option :
         {"--level", "--window", "--data-dir", "--verbose", "--net-path", "--trace-input", "--screenshot",
          "--frames", "--headless", "--autoplay", "--autoplay-minigame", "--monkey", "--mistakes", "--seed",
          "--help", "ALIFBA_NET_PATH", "--debug-open-all-levels", "--debug-add-all-monsters",
          "--debug-clear-store"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;

    const std::vector<std::string> missing{"--level", "--data-dir", "--autoplay", "--autoplay-minigame",
                                           "--net-path"};
    for (const std::string& option : missing) {
        GameRun r = runGame("--headless " + option);
        EXPECT_EQ(r.status, 2) << option;
        EXPECT_NE(r.err.find(option + " needs a value (try alifba --help)\n"), std::string::npos) << r.err;
    }
    GameRun swallowed = runGame("--level --headless");
    EXPECT_EQ(swallowed.status, 2);
    EXPECT_NE(swallowed.err.find("--level needs a value"), std::string::npos) << swallowed.err;
}

// --version ends well; a value may also follow its option after '='; a mistake is one line on standard
// error, not the whole usage.
TEST(GameCommandLine, VersionEqualsValuesAndOneLineMistakes) {
    GameRun version = runGame("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "alifba " ALIFBA_VERSION "\n");

    ScratchDir data;
    GameRun equals = runGame("--headless --autoplay=1 --mistakes=0 --seed=7 --data-dir=" + data.path());
    EXPECT_EQ(equals.status, 0) << equals.err;
    EXPECT_EQ(equals.out.rfind("level=1 stars=3 score=", 0), 0u) << equals.out;

    for (const char* args : {"--frobnicate", "stray", "--headless --level=x", "--export-profile 7 f.json"}) {
        GameRun r = runGame(std::string(args) + " --data-dir " + data.path());
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.err.find("(try alifba --help)\n"), std::string::npos) << args << ": " << r.err;
        EXPECT_EQ(r.err.find("usage:"), std::string::npos) << args << ": " << r.err;
    }
}

// A command line that cannot do what it says is refused, and writes nothing.
TEST(GameCommandLine, ACommandLineThatCannotBeDoneIsRefused) {
    ScratchDir data;
    const std::string shot = data.file("shot.png");
    const std::pair<std::string, const char*> cases[] = {
        {"--headless --screenshot " + shot + " --frames 2", "--screenshot draws a frame"},
        {"--window 1280x800x3", "--window needs a size"},
        {"--window 1280x", "--window needs a size"},
        {"--window x800", "--window needs a size"},
        {"--window 99999x800", "--window needs a size"},
    };
    for (const auto& [args, says] : cases) {
        GameRun r = runGame(args + " --data-dir " + data.path());
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.err.find(says), std::string::npos) << args << ": " << r.err;
    }
    EXPECT_FALSE(std::filesystem::exists(shot));
}

// With --autoplay, --level is the first level played; up to the last level there is, and one past the
// last is refused rather than ignored.
TEST(GameCommandLine, AutoplayStartsAtTheLevelAskedFor) {
    ScratchDir data;
    GameRun r = runGame("--headless --autoplay 3 --level 58 --mistakes 0 --seed 5 --data-dir " + data.path());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("level=59 stars=", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\nlevel=60 stars="), std::string::npos) << r.out;
    EXPECT_EQ(occurrences(r.out, "level="), 2u) << r.out;
    EXPECT_NE(r.err.find("playing indexes 58 to 59"), std::string::npos) << r.err;

    GameRun past = runGame("--headless --autoplay 1 --level 75 --data-dir " + data.path());
    EXPECT_EQ(past.status, 2);
    EXPECT_EQ(past.out, "");
    EXPECT_NE(past.err.find("--level 75 is past the last level (index 59)"), std::string::npos) << past.err;
}

// The shipped curriculum can be won: a careful child wins every segment of all sixty levels.
TEST(GameCommandLine, EveryShippedLevelIsWonWithoutMistakes) {
    ScratchDir data;
    GameRun r = runGame("--headless --autoplay 60 --mistakes 0 --seed 11 --data-dir " + data.path());
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(occurrences(r.out, "level="), 60u) << r.out;
    EXPECT_EQ(occurrences(r.out, "segments=5/5 boosters="), 60u) << r.out;
}

// With no display a window cannot be seen: the game says so and ends at once instead of playing unseen.
TEST(GameCommandLine, NoDisplayEndsAtOnceWithAReason) {
    ScratchDir data;
    GameRun r = runGame("--frames 100000 --data-dir " + data.path(),
                        "unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; XDG_RUNTIME_DIR=" + data.path());
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("There is no display to open the window on"), std::string::npos) << r.err;
}
