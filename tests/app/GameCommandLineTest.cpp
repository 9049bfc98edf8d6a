#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace {
struct GameRun {
    int status;
    std::string out;
};
GameRun runGame(const std::string& args) {
    std::string cmd = std::string(ALIFBA_GAME_EXE) + " " + args + " 2>/dev/null";
    GameRun r{-1, ""};
    if (FILE* p = popen(cmd.c_str(), "r")) {
        std::array<char, 512> buf{};
        while (std::fgets(buf.data(), buf.size(), p))
            r.out += buf.data();
        int raw = pclose(p);
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    return r;
}
} // namespace

// The whole program: a headless autoplay prints one line per level and ends well; bad options are
// refused with the usage.
TEST(GameCommandLine, HeadlessAutoplayPrintsALinePerLevel) {
    GameRun r = runGame("--headless --autoplay 2 --mistakes 0 --seed 7");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out.rfind("level=1 stars=3 score=", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\nlevel=2 stars=3 score="), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("segments=5/5\n"), std::string::npos) << r.out;

    EXPECT_EQ(runGame("--level -1").status, 2);
    EXPECT_EQ(runGame("--mistakes 0.5").status, 2) << "mistakes without an autoplay make no sense";
    EXPECT_EQ(runGame("--headless --frames 30 --level 1").status, 0);
}

// The shipped curriculum can be won: a careful child wins every segment of all forty levels.
TEST(GameCommandLine, EveryShippedLevelIsWonWithoutMistakes) {
    GameRun r = runGame("--headless --autoplay 40 --mistakes 0 --seed 11");
    EXPECT_EQ(r.status, 0) << r.out;
    size_t lines = 0;
    for (size_t at = 0; (at = r.out.find("level=", at)) != std::string::npos; ++at)
        ++lines;
    EXPECT_EQ(lines, 40u) << r.out;
    size_t won = 0;
    for (size_t at = 0; (at = r.out.find("segments=5/5\n", at)) != std::string::npos; ++at)
        ++won;
    EXPECT_EQ(won, 40u) << r.out;
}
