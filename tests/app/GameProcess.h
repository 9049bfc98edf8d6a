#pragma once
#include "support/ScratchDir.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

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

// How much the game has written into the folders it was given (its log, its progress, the pictures of
// a tour): any change is progress.
inline std::uintmax_t writtenInto(const std::vector<std::string>& folders) {
    namespace fs = std::filesystem;
    std::uintmax_t total = 0;
    std::error_code ec;
    for (const auto& folder : folders)
        for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code sizeError;
            if (it->is_regular_file(sizeError)) total += it->file_size(sizeError) + 1;
        }
    return total;
}

// The folders named after `option` in `args`.
inline std::vector<std::string> foldersOf(const std::string& args, const std::vector<std::string>& options) {
    std::istringstream words(args);
    std::vector<std::string> folders;
    for (std::string word, last; words >> word; last = word)
        for (const auto& option : options)
            if (last == option) folders.push_back(word);
    return folders;
}

// Runs the game binary with `args` (and `env` before it: "NAME=value ...", or any shell words), standard
// output and error apart. The run is judged by its own progress, never by the clock: it goes on as long
// as the game keeps writing (output, log, progress, pictures), however slow a busy machine makes it. Only
// a run that writes nothing for `stallSeconds` (a hang), or one that outlasts the outer limit, is stopped.
inline GameRun runGame(const std::string& args, const std::string& env = "", int stallSeconds = 600,
                       int outerSeconds = 3600) {
    const std::string cmd = env + " exec " + ALIFBA_GAME_EXE + " " + args + " </dev/null";
    GameRun r;
    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0) return r;
    if (pipe(errPipe) != 0) {
        close(outPipe[0]);
        close(outPipe[1]);
        return r;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0); // its own group, so that a stop reaches whatever it started
        dup2(outPipe[1], 1);
        dup2(errPipe[1], 2);
        for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]})
            close(fd);
        execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(outPipe[1]);
    close(errPipe[1]);
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto lastProgress = start;
    const std::vector<std::string> folders = foldersOf(args, {"--data-dir", "--tour"});
    std::uintmax_t written = 0;
    std::string stopped;
    pollfd streams[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* into[2] = {&r.out, &r.err};
    int open = pid > 0 ? 2 : 0;
    while (open > 0) {
        const auto now = Clock::now();
        if (poll(streams, 2, 200) > 0)
            for (int i = 0; i < 2; ++i) {
                if (streams[i].fd < 0 || !(streams[i].revents & (POLLIN | POLLHUP))) continue;
                char buf[4096];
                const ssize_t n = read(streams[i].fd, buf, sizeof buf);
                if (n > 0) {
                    into[i]->append(buf, static_cast<size_t>(n));
                    lastProgress = now;
                } else {
                    close(streams[i].fd);
                    streams[i].fd = -1;
                    --open;
                }
            }
        if (const auto sofar = writtenInto(folders); sofar != written) {
            written = sofar;
            lastProgress = now;
        }
        const bool stalled = now - lastProgress > std::chrono::seconds(stallSeconds);
        if (stalled || now - start > std::chrono::seconds(outerSeconds)) {
            stopped = stalled ? "the game wrote nothing for " + std::to_string(stallSeconds) + " s"
                              : "the game outlasted " + std::to_string(outerSeconds) + " s";
            kill(-pid, SIGKILL);
            break;
        }
    }
    for (const pollfd& s : streams)
        if (s.fd >= 0) close(s.fd);
    int raw = 0;
    if (pid > 0) waitpid(pid, &raw, 0);
    r.status = !stopped.empty() ? 124 : WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    if (!stopped.empty()) r.err += "\n[" + stopped + "]";
    return r;
}

} // namespace app_test
