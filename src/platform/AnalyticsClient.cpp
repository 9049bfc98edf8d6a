/*
 * Turns screen changes and named events into JSON lines, appends them to a file and keeps the
 * recent ones in memory. setScreen and logEvent both stamp the time and current screen and pass
 * through record, which writes the line first and then stores the event. writeLine opens the file
 * on first use, moves it aside when the next line would exceed the size limit, and gives up on the
 * file after a failure. Memory keeps filling whether or not the file works.
 */
#include "platform/AnalyticsClient.h"

#include "platform/DataFolder.h"
#include "platform/EngineContext.h"
#include "platform/Log.h"
#include "platform/LogFile.h"
#include "platform/TimeStamp.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utf8proc.h>

namespace platform {

namespace {
std::unique_ptr<AnalyticsClient>& instanceSlot() {
    // The slot belongs to the current engine context, so each engine gets its own client.
    return EngineContext::current().analytics;
}
} // namespace

AnalyticsClient::AnalyticsClient(std::string filePath, size_t maxFileBytes)
    : path_(std::move(filePath)), maxFileBytes_(maxFileBytes) {}

AnalyticsClient::~AnalyticsClient() {
    if (file_) std::fclose(file_);
}

std::string AnalyticsClient::defaultPath() {
    return dataFolder() + "/analytics.jsonl";
}

AnalyticsClient& AnalyticsClient::instance() {
    auto& slot = instanceSlot();
    if (!slot) slot = std::make_unique<AnalyticsClient>(defaultPath());
    return *slot;
}

void AnalyticsClient::setInstance(std::unique_ptr<AnalyticsClient> client) {
    instanceSlot() = std::move(client);
}

void AnalyticsClient::setScreen(std::string screenName) {
    // Set before recording, so the screen view event already carries the new screen, as do the
    // events that follow it.
    screen_ = std::move(screenName);
    record({std::chrono::system_clock::now(), screen_, kScreenViewEvent, {}});
}

void AnalyticsClient::logEvent(std::string name, std::vector<Param> params) {
    record({std::chrono::system_clock::now(), screen_, std::move(name), std::move(params)});
}

void AnalyticsClient::record(Event event) {
    // The line is built here because the event is moved from below.
    if (!path_.empty() && !fileFailed_) writeLine(toJsonLine(event) + "\n");
    // Dropping half at once keeps the costly shift of the vector rare: at 2000 events the oldest
    // 1000 go, and the next 999 additions erase nothing.
    if (events_.size() >= kMaxKeptEvents)
        events_.erase(events_.begin(), events_.begin() + kMaxKeptEvents / 2);
    events_.push_back(std::move(event));
}

bool AnalyticsClient::openFile(const char* mode) {
    file_ = std::fopen(path_.c_str(), mode);
    if (!file_) return false;
    std::error_code ec;
    // Append mode continues a file from an earlier run, so its present size has to count towards
    // the limit. An unreadable size counts as 0.
    const auto existing = std::filesystem::file_size(path_, ec);
    fileBytes_ = ec ? 0 : static_cast<size_t>(existing);
    return true;
}

void AnalyticsClient::writeLine(const std::string& line) {
    bool ok = file_ || openFile("a");
    // With a limit of 100, a file of 90 bytes and a line of 20, the sum of 110 causes a move and
    // the line starts a new file. An empty file is exempt, so a single line above the limit is
    // still written whole.
    if (ok && fileBytes_ > 0 && fileBytes_ + line.size() > maxFileBytes_) {
        std::fclose(file_);
        file_ = nullptr;
        // Without the move the old reports are dropped rather than letting the file grow.
        LogFile::moveToOlder(path_);
        ok = openFile("w");
    }
    // The test of ok comes first because file_ is null after a failed open. Flushing every line
    // hands it to the system at once, so a later crash of the game does not lose it.
    if (!ok || std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0) {
        // Reports are not worth interrupting play for: keep them in memory from now on.
        Log::warning("Cannot write analytics to '" + path_ + "': " + std::strerror(errno));
        fileFailed_ = true;
        return;
    }
    fileBytes_ += line.size();
}

std::string AnalyticsClient::jsonString(const std::string& text) {
    std::string out = "\"";
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    utf8proc_ssize_t at = 0;
    const auto size = static_cast<utf8proc_ssize_t>(text.size());
    while (at < size) {
        utf8proc_int32_t cp = 0;
        utf8proc_ssize_t len = utf8proc_iterate(bytes + at, size - at, &cp);
        // Decoding resumes at the very next byte, so each undecodable byte yields one replacement
        // and valid text after it survives.
        if (len <= 0) { // not UTF-8: skip one byte
            out += "\\ufffd";
            ++at;
            continue;
        }
        switch (cp) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (cp < 0x20) {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\u%04x", static_cast<unsigned>(cp));
                out += esc;
            } else {
                out.append(text, static_cast<size_t>(at), static_cast<size_t>(len));
            }
        }
        at += len;
    }
    out += '"';
    return out;
}

std::string AnalyticsClient::toJsonLine(const Event& event) {
    std::string line = "{\"time\":" + jsonString(timeStamp(event.time, TimeZone::Utc)) +
                       ",\"screen\":" + jsonString(event.screen) + ",\"event\":" + jsonString(event.name) +
                       ",\"params\":{";
    // Strings are quoted and integers written bare, so a name "level" with the value 3 gives
    // "level":3.
    for (size_t i = 0; i < event.params.size(); ++i) {
        const Param& p = event.params[i];
        if (i) line += ',';
        line += jsonString(p.name) + ':';
        if (const auto* s = std::get_if<std::string>(&p.value))
            line += jsonString(*s);
        else
            line += std::to_string(std::get<std::int64_t>(p.value));
    }
    return line + "}}";
}

} // namespace platform
