#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The platform log. Every line goes to standard error (unless muted), to the sink when one is set, and
// is kept in memory, with the current engine, so that tests can read what the game said.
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

    // No line is longer than this: a line that quotes content (a 10 MB attribute) keeps its start and
    // its end and loses the middle.
    static constexpr size_t kMaxLineBytes = 16 * 1024;
    // `text` with its middle cut out when it is longer than `maxBytes`, on character boundaries:
    // "start ... (N bytes cut) ... end". Messages that quote content use a much shorter bound.
    static std::string shorten(std::string_view text, size_t maxBytes);

    static const std::vector<Line>& lines();
    static bool contains(std::string_view fragment);
    static size_t count(std::string_view fragment);
    static void clear();
    // Tests mute the echo to stderr; the lines are still kept.
    static void setEcho(bool echo);
    // The game sends every line on to its log file (and picks what the terminal shows); none removes it.
    using Sink = std::function<void(Level, std::string_view)>;
    static void setSink(Sink sink);

private:
    static void write(Level level, std::string_view whole);
};

} // namespace platform
