#include "app/GameProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

bool onPath(const char* tool) {
    std::string cmd = std::string("command -v ") + tool + " >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

// Starts a program with its output in `log`; returns its process id.
pid_t spawn(const std::vector<std::string>& args, const std::string& display, const std::string& log) {
    pid_t pid = fork();
    if (pid == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        FILE* out = std::fopen(log.c_str(), "w");
        if (out) {
            dup2(fileno(out), 1);
            dup2(fileno(out), 2);
        }
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

void stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(50ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs a shell command against the display and returns what it printed.
std::string run(const std::string& display, const std::string& cmd) {
    std::string full = "DISPLAY=" + display + " " + cmd + " 2>/dev/null";
    std::string out;
    if (FILE* p = popen(full.c_str(), "r")) {
        char buf[256];
        while (std::fgets(buf, sizeof buf, p))
            out += buf;
        pclose(p);
    }
    return out;
}

// A private X server on a display it picks itself, so that test runs side by side never share one.
// Returns its process id and sets `display` (empty when it did not start).
pid_t startXvfb(const std::string& log, std::string& display) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const std::string fd = std::to_string(fds[1]);
    pid_t pid =
        spawn({"/usr/bin/env", "Xvfb", "-displayfd", fd, "-screen", "0", "1600x1000x24", "-nolisten", "tcp"},
              "", log);
    close(fds[1]);
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    char c = 0;
    while (poll(&wait, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (!number.empty()) display = ":" + number;
    return pid;
}

// Waits for `pred` as long as the game plays: its budget is the game's own frames (--frames), so a
// slow machine gives it more time, not less. The outer limit only catches a game that hangs.
template <class Pred> bool waitFor(Pred pred, pid_t game) {
    const auto until = std::chrono::steady_clock::now() + 15min;
    while (std::chrono::steady_clock::now() < until) {
        if (pred()) return true;
        siginfo_t ended{};
        // Looked at, not reaped: stop() still reaps it.
        if (waitid(P_PID, static_cast<id_t>(game), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            ended.si_pid == game)
            return pred();
        std::this_thread::sleep_for(50ms);
    }
    return pred();
}

} // namespace

// The real game in a real window on a private X server: a click on the start button reaches the game.
TEST(GameWindow, TapsOnPlayAProfileAndTheFirstPinReachALevel) {
    if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    if (!onPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";

    std::string dir = fs::temp_directory_path() / ("alifba-window-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::string display;
    pid_t xvfb = startXvfb(dir + "/xvfb.log", display);
    if (display.empty()) {
        stop(xvfb);
        FAIL() << "the X server did not start\n" << slurp(dir + "/xvfb.log");
    }

    const std::string data = dir + "/data";
    // A machine without sound: the sound library finds no output to open.
    setenv("ALSOFT_DRIVERS", "none", 1);
    pid_t game = spawn(
        {ALIFBA_GAME_EXE, "--window", "1280x800", "--frames", "18000", "--trace-input", "--data-dir", data},
        display, dir + "/game.log");
    unsetenv("ALSOFT_DRIVERS");
    // Looked for again before every tap: while it chooses its renderer the game's first window can be
    // replaced by another, and a tap sent to the first would go nowhere.
    std::string window;
    auto findWindow = [&] {
        window = run(display, "xdotool search --onlyvisible --name '^Alifba$'");
        window = window.substr(0, window.find('\n'));
        return !window.empty();
    };
    bool shown = waitFor(findWindow, game);
    // A child's way in, in window pixels of the 1280x800 window: play on the splash (it shows once the
    // levels are read), the first profile picture (a new device asks who plays), the first pin of the
    // map, and the start button of the level. The finger taps each until the game says it took the tap.
    struct Tap {
        int x, y;
        const char* what;
    };
    std::string reached;
    for (Tap tap : {Tap{640, 570, "Button - Play"}, Tap{280, 440, "Button - Profile 0"},
                    Tap{640, 710, "Pin - Level 0"}, Tap{640, 400, "Button - Start"}}) {
        const std::string taken = std::string("Click on '") + tap.what + "'";
        const bool took =
            shown &&
            waitFor(
                [&] {
                    if (!findWindow()) return false;
                    run(display, "xdotool mousemove --window " + window + " " + std::to_string(tap.x) + " " +
                                     std::to_string(tap.y) + " click 1");
                    return slurp(data + "/alifba.log").find(taken) != std::string::npos;
                },
                game);
        if (!took) break;
        reached = tap.what;
    }
    std::string log = slurp(data + "/alifba.log");
    stop(game);
    stop(xvfb);
    fs::remove_all(dir);
    ASSERT_TRUE(shown) << "the game window never appeared\n" << log;
    EXPECT_EQ(reached, "Button - Start") << "the level was not reached\n" << log;
    EXPECT_EQ(app_test::occurrences(log, "no sound device could be opened"), 1u)
        << "one line says the game is silent, and it plays on\n"
        << log;
}

// A classroom's game in a window: it covers the display of an X session without a window manager; a
// second copy on its data folder finds the first, says so and ends well; a logout's SIGTERM ends the first as
// its own quit would (the close button of a kiosk only asks the grown-ups' gate, a signal does not), with its
// status 0 and a line in its log.
TEST(GameWindow, ASecondCopyFindsTheFirstAndSigtermEndsAKioskGame) {
    if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    if (!onPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";
    std::string dir = fs::temp_directory_path() / ("alifba-second-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::string display;
    pid_t xvfb = startXvfb(dir + "/xvfb.log", display);
    ASSERT_FALSE(display.empty()) << slurp(dir + "/xvfb.log");
    const std::string data = dir + "/data";
    setenv("ALSOFT_DRIVERS", "none", 1);
    // The status is the point here: the system's display libraries keep a little memory to the end,
    // which the leak checker would turn into a failing status (the game's own leaks are looked for by
    // every other test).
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string saved = sanitizer ? sanitizer : "";
    setenv("ASAN_OPTIONS", (saved + ":detect_leaks=0").c_str(), 1);
    pid_t game = spawn({ALIFBA_GAME_EXE, "--kiosk", "--frames", "100000", "--data-dir", data}, display,
                       dir + "/game.log");
    const bool shown = waitFor(
        [&] { return !run(display, "xdotool search --onlyvisible --name '^Alifba$'").empty(); }, game);
    // With no window manager on this X server, the kiosk's window covers the display by itself.
    std::string geometry;
    waitFor(
        [&] {
            const std::string id = run(display, "xdotool search --onlyvisible --name '^Alifba$' | head -1");
            geometry = run(display, "xdotool getwindowgeometry " + id);
            return geometry.find("Geometry: 1600x1000") != std::string::npos;
        },
        game);
    app_test::GameRun second = app_test::runGame("--data-dir " + data, "DISPLAY=" + display);
    unsetenv("ALSOFT_DRIVERS");
    setenv("ASAN_OPTIONS", saved.c_str(), 1);

    kill(game, SIGTERM);
    int status = -1;
    for (int i = 0; i < 6000 && waitpid(game, &status, WNOHANG) != game; ++i)
        std::this_thread::sleep_for(50ms);
    const bool ended = WIFEXITED(status) || WIFSIGNALED(status);
    if (!ended) stop(game);
    const std::string log = slurp(data + "/alifba.log");
    stop(xvfb);
    fs::remove_all(dir);
    ASSERT_TRUE(shown) << log;
    EXPECT_NE(geometry.find("Position: 0,0"), std::string::npos) << geometry;
    EXPECT_NE(geometry.find("Geometry: 1600x1000"), std::string::npos) << geometry;
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_NE(second.err.find("the game is already running on " + data), std::string::npos) << second.err;
    ASSERT_TRUE(ended) << "SIGTERM did not end the kiosk game\n" << log;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_NE(log.find("Asked to end by a signal: the game closes"), std::string::npos) << log;
}
