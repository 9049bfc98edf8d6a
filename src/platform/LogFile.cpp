#include "platform/LogFile.h"

#include "platform/TimeStamp.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {

// The text cut to `limit` bytes without splitting a UTF-8 sequence.
std::string_view cut(std::string_view text, size_t limit, bool& wasCut) {
    wasCut = text.size() > limit;
    if (!wasCut) return text;
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

} // namespace

LogFile::LogFile(std::string path, size_t maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {
    if (!open("a")) giveUp();
}

LogFile::~LogFile() {
    if (file_) std::fclose(file_);
}

bool LogFile::open(const char* mode) {
    file_ = std::fopen(path_.c_str(), mode);
    if (!file_) return false;
    std::error_code ec;
    const auto existing = std::filesystem::file_size(path_, ec);
    size_ = ec ? 0 : static_cast<size_t>(existing);
    return true;
}

bool LogFile::moveToOlder(const std::string& path) {
    std::error_code ec;
    std::filesystem::rename(path, path + ".1", ec);
    return !ec;
}

void LogFile::rotate() {
    std::fclose(file_);
    file_ = nullptr;
    moveToOlder(path_);
    // Without the rename the old lines are dropped rather than letting the file grow.
    if (!open("w")) giveUp();
}

void LogFile::giveUp() {
    // Not through Log: this is the log's own sink.
    std::fprintf(stderr, "warning: cannot write the log file '%s': %s\n", path_.c_str(),
                 std::strerror(errno));
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

void LogFile::write(Log::Level level, std::string_view text) {
    if (!file_) return;
    bool wasCut = false;
    const std::string_view kept = cut(text, kMaxLineBytes, wasCut);
    std::string line = timeStamp(std::chrono::system_clock::now(), TimeZone::Local);
    line += level == Log::Level::Info ? " " : level == Log::Level::Warning ? " warning: " : " error: ";
    line += kept;
    line += wasCut ? " [cut]\n" : "\n";
    if (size_ > 0 && size_ + line.size() > maxBytes_) {
        rotate();
        if (!file_) return;
    }
    // Flushed line by line, so a crash keeps what led to it.
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0) {
        giveUp();
        return;
    }
    size_ += line.size();
}

} // namespace platform
