#pragma once
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// Records what the child does: the screen that is showing and named events with parameters.
// Each record is appended as one JSON object per line ("time", "screen", "event", "params") to a file
// on the device and kept in memory, where tests read it. Nothing leaves the device.
// Setting the screen is recorded too, as the event "screen_view". Main thread only.
class AnalyticsClient {
public:
    static constexpr const char* kScreenViewEvent = "screen_view";

    struct Param {
        std::string name;
        std::variant<std::string, std::int64_t> value;
    };
    struct Event {
        std::chrono::system_clock::time_point time;
        std::string screen;
        std::string name;
        std::vector<Param> params; // in the order they were given
    };

    // The file is kept small: a line that would take it past this first moves it to filePath + ".1"
    // (replacing the older one), so years of play keep at most about twice this on the device.
    static constexpr size_t kMaxFileBytes = 1024 * 1024;

    // `filePath` empty: memory only.
    explicit AnalyticsClient(std::string filePath, size_t maxFileBytes = kMaxFileBytes);
    ~AnalyticsClient();
    AnalyticsClient(const AnalyticsClient&) = delete;
    AnalyticsClient& operator=(const AnalyticsClient&) = delete;

    // "analytics.jsonl" in the user's data folder (created if needed).
    static std::string defaultPath();
    // The one client the current engine reports to; writes to defaultPath() on first use unless one was set.
    static AnalyticsClient& instance();
    static void setInstance(std::unique_ptr<AnalyticsClient> client);

    void setScreen(std::string screenName);
    const std::string& screen() const { return screen_; }
    void logEvent(std::string name, std::vector<Param> params = {});

    // Memory keeps the recent reports only (the file has them all): a day of play must not grow the game.
    static constexpr size_t kMaxKeptEvents = 2000;
    // The recent reports, oldest first.
    const std::vector<Event>& events() const { return events_; }
    void clearEvents() { events_.clear(); }

    // One JSON object, no newline; also used for the file.
    static std::string toJsonLine(const Event& event);
    // A JSON string literal with quotes; invalid UTF-8 becomes U+FFFD so the line stays valid JSON.
    static std::string jsonString(const std::string& text);

private:
    void record(Event event);
    bool openFile(const char* mode);
    void writeLine(const std::string& line);

    std::string path_;
    std::FILE* file_ = nullptr;
    size_t maxFileBytes_;
    size_t fileBytes_ = 0;
    bool fileFailed_ = false;
    std::string screen_;
    std::vector<Event> events_;
};

} // namespace platform
