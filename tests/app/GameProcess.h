#pragma once
#include "support/ScratchDir.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace app_test {

struct GameRun {
    int status = -1; // the exit code; 124 when the guard below had to stop it
    std::string out, err;
};

inline std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// How often `what` stands in `text`.
inline size_t occurrences(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = 0; (at = text.find(what, at)) != std::string::npos; ++at)
        ++n;
    return n;
}

// Runs the game binary with `args` (and `env` before it, "NAME=value ..."), standard output and error
// apart. A run that has not ended after two minutes is stopped, so a hang fails the test instead of
// holding it.
inline GameRun runGame(const std::string& args, const std::string& env = "") {
    ScratchDir streams;
    const std::string cmd =
        env + " timeout 120 " + ALIFBA_GAME_EXE + " " + args + " 2>" + streams.file("err") + " </dev/null";
    GameRun r;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        std::array<char, 512> buf{};
        while (std::fgets(buf.data(), buf.size(), p))
            r.out += buf.data();
        const int raw = pclose(p);
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    r.err = slurp(streams.file("err"));
    return r;
}

} // namespace app_test
