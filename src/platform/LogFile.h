#pragma once
#include "platform/Log.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

// The log on disk, kept small: lines are appended to `path`; a line that would take the file past
// `maxBytes` first moves it to `path` + ".1" (replacing the older one) and starts a new file, so no more
// than about twice `maxBytes` is ever kept. A file that cannot be written is given up with one line on
// standard error, and the game goes on.
class LogFile {
public:
    static constexpr size_t kMaxBytes = 1024 * 1024;
    // Longer lines are cut, so one runaway message cannot rotate the whole history away.
    static constexpr size_t kMaxLineBytes = 16 * 1024;

    explicit LogFile(std::string path, size_t maxBytes = kMaxBytes);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Moves the file at `path` to `path` + ".1", replacing the older one; the analytics file rolls over
    // the same way. False when it could not be moved.
    static bool moveToOlder(const std::string& path);

    bool isOpen() const { return file_ != nullptr; }
    const std::string& path() const { return path_; }
    // One line: local time, the level for warnings and errors, the text.
    void write(Log::Level level, std::string_view text);

private:
    bool open(const char* mode);
    void rotate();
    void giveUp();

    std::string path_;
    size_t maxBytes_;
    size_t size_ = 0;
    std::FILE* file_ = nullptr;
};

} // namespace platform
