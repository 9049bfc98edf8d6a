/*
 * Sends log lines through one sink that writes to the file before it filters for stderr, so a
 * quiet run still records info lines on disk.
 */
#include "app/GameLog.h"

#include "platform/DataFolder.h"

#include <cstdio>

using platform::Log;

GameLog::GameLog(bool verbose)
    : mFile(std::make_unique<platform::LogFile>(platform::dataFolder() + "/" + kFileName)) {
    platform::LogFile* file = mFile->isOpen() ? mFile.get() : nullptr;
    Log::setEcho(false);
    Log::setSink([file, verbose](Log::Level level, std::string_view text) {
        if (file) file->write(level, text);
        if (!verbose && level == Log::Level::Info) return;
        const char* tag = level == Log::Level::Info      ? ""
                          : level == Log::Level::Warning ? "warning: "
                                                         : "error: ";
        std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
    });
}

GameLog::~GameLog() {
    // The sink holds a raw pointer to the file, so it is removed before mFile is destroyed.
    Log::setSink(nullptr);
    Log::setEcho(true);
}
