#include "app/GameProcess.h"
#include "support/LevelServerBuild.h"

#include "support/LevelServer.h"
#include "support/TestHttpServer.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

using app_test::GameRun;
using app_test::runGame;
using app_test::slurp;
namespace fs = std::filesystem;

// The address of a level server, on the command line or in the environment, turns level-server mode
// on: the game reads every level from the server.
TEST(GameLevelServer, TheGameReadsItsLevelsFromTheServer) {
    SKIP_WITHOUT_LEVEL_SERVER();
    LevelServer server(fs::path(ALIFBA_ASSETS_DIR) / "Gameplay/Levels");
    const std::string url = server.baseUrl();
    const struct {
        std::string args, env;
    } cases[] = {{"--net-path " + url, ""}, {"", "ALIFBA_NET_PATH=" + url}};
    for (const auto& c : cases) {
        ScratchDir data;
        GameRun r = runGame("--headless --frames 5 --data-dir " + data.path() + " " + c.args, c.env);
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string log = slurp(data.file("alifba.log"));
        EXPECT_NE(log.find("begin xml: " + url + "/level0.xml"), std::string::npos) << c.env << log;
        EXPECT_NE(log.find("LoadLevel" + url + "/level39.xml"), std::string::npos) << c.env;
        EXPECT_EQ(log.find("LoadLevelGameplay/Levels/"), std::string::npos) << c.env;
        EXPECT_EQ(log.find("left out of play"), std::string::npos) << c.env;
    }
}

// A server that takes the requests and never answers holds the start for the fetch budget, not for
// a timeout per level; the log and the terminal name the levels left out.
TEST(GameLevelServer, AServerThatNeverAnswersHoldsTheStartForSecondsNotMinutes) {
    SKIP_WITHOUT_LEVEL_SERVER();
    TestHttpServer server([](const std::string&) {
        TestHttpServer::Reply r;
        r.hang = true;
        return r;
    });
    ScratchDir data;
    GameRun r = runGame("--headless --frames 5 --data-dir " + data.path() + " --net-path " + server.url(""));
    ASSERT_EQ(r.status, 0) << "124 is the guard's two minutes\n" << r.err;
    const std::string leftOut = "Level server: the load took its 12 s; left out of play: level indexes ";
    EXPECT_NE(r.err.find("error: " + leftOut), std::string::npos) << r.err;
    const std::string log = slurp(data.file("alifba.log"));
    EXPECT_NE(log.find(leftOut), std::string::npos) << log;
    EXPECT_NE(log.find(" to 59\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Loaded Time: "), std::string::npos);
}
