#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The platform log. Every line goes to standard error (unless muted) and is kept in memory, with the
// current engine, so that tests can read what the game said.
class Log {
public:
    enum class Level { Info, Warning, Error };
    struct Line {
        Level level;
        std::string text;
    };

    static void info(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);

    static const std::vector<Line>& lines();
    static bool contains(std::string_view fragment);
    static size_t count(std::string_view fragment);
    static void clear();
    // Tests mute the echo to stderr; the lines are still kept.
    static void setEcho(bool echo);

private:
    static void write(Level level, std::string_view text);
};

} // namespace platform
