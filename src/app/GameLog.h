#pragma once
#include "platform/LogFile.h"

#include <memory>
#include <string>

// Where the game's log lines go while it runs: every line to alifba.log in the data folder; the
// terminal shows warnings and errors, or every line when verbose. Tests keep reading the lines in memory.
class GameLog {
public:
    static constexpr const char* kFileName = "alifba.log";

    explicit GameLog(bool verbose);
    ~GameLog();
    GameLog(const GameLog&) = delete;
    GameLog& operator=(const GameLog&) = delete;

private:
    std::unique_ptr<platform::LogFile> mFile;
};
