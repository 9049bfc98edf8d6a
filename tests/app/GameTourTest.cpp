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
                               "parents-settings",
                               "voices",
                               "settings",
                               "status",
                               "minigames",
                               "minigame-grow",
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

// The tour makes up a child and her letters. Without --data-dir it plays in a scratch folder, which it
// removes, and leaves the user's own folder alone; its chance is pinned, so two tours of one build draw
// the same pictures, and pictures of two builds can be compared.
TEST(GameTourRuns, KeepOutOfTheUsersFolderAndDrawTheSamePicturesTwice) {
    ScratchDir home, temp, out;
    const std::string env = "SDL_VIDEODRIVER=dummy DISPLAY= HOME=" + home.path() +
                            " XDG_DATA_HOME=" + home.file("xdg") + " TMPDIR=" + temp.path();
    for (const char* run : {"one", "two"}) {
        GameRun r = runGame(std::string("--tour ") + out.file(run) + " --window 800x600", env);
        ASSERT_EQ(r.status, 0) << r.err;
    }
    EXPECT_TRUE(std::filesystem::is_empty(home.path())) << "the user's folder was written";
    EXPECT_TRUE(std::filesystem::is_empty(temp.path())) << "the scratch folder was left behind";
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(out.file("one"))) {
        const auto twin = std::filesystem::path(out.file("two")) / entry.path().filename();
        EXPECT_EQ(app_test::slurp(entry.path().string()), app_test::slurp(twin.string())) << twin;
        ++pictures;
    }
    EXPECT_GT(pictures, 20);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GameTour, testing::Values("800x600", "1280x800", "1920x1080"),
                         [](const auto& info) {
                             std::string name = info.param;
                             return "W" + name.replace(name.find('x'), 1, "x");
                         });
