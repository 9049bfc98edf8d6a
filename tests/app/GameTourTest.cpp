#include "app/GameProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using app_test::GameRun;
using app_test::runGame;

namespace {

// The tour at one window size: every screen is written, and it ends well only when no button a
// child could press lies outside the window.
class GameTour : public testing::TestWithParam<const char*> {};

} // namespace

TEST_P(GameTour, WritesEveryScreenWithEveryButtonInsideTheWindow) {
    ScratchDir data;
    const std::string dir = data.file("tour");
    GameRun r =
        runGame(std::string("--tour ") + dir + " --window " + GetParam() + " --data-dir " + data.path(),
                "SDL_VIDEODRIVER=dummy DISPLAY=");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("lies outside"), std::string::npos) << r.err;
    for (const char* screen : {"splash",
                               "profiles",
                               "map",
                               "gate",
                               "report",
                               "report-letters",
                               "settings",
                               "status",
                               "minigames",
                               "minigame-coming",
                               "minigame-victory",
                               "tracing",
                               "minigame-petting",
                               "minigame-memory",
                               "minigame-count",
                               "selection",
                               "level",
                               "pause",
                               "confirmation",
                               "levelend-lost",
                               "levelend-won",
                               "levelend-flash",
                               "levelend-grown",
                               "discover",
                               "bonus"}) {
        const auto png = std::filesystem::path(dir) / (std::string(screen) + ".png");
        EXPECT_TRUE(std::filesystem::exists(png)) << png;
        EXPECT_GT(std::filesystem::exists(png) ? std::filesystem::file_size(png) : 0, 1000u) << png;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GameTour, testing::Values("800x600", "1280x800", "1920x1080"),
                         [](const auto& info) {
                             std::string name = info.param;
                             return "W" + name.replace(name.find('x'), 1, "x");
                         });
