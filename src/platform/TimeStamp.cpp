/*
 * Formats a time point to whole seconds through the C library, then appends the milliseconds,
 * which strftime cannot print.
 */
#include "platform/TimeStamp.h"

#include <cstdio>
#include <ctime>

namespace platform {

std::string timeStamp(std::chrono::system_clock::time_point t, TimeZone zone) {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(t.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm parts{};
    const bool utc = zone == TimeZone::Utc;
    // The _r variants fill the caller's struct, not a shared static buffer.
    if (utc)
        gmtime_r(&seconds, &parts);
    else
        localtime_r(&seconds, &parts);
    char text[40];
    const size_t n =
        std::strftime(text, sizeof text, utc ? "%Y-%m-%dT%H:%M:%S" : "%Y-%m-%d %H:%M:%S", &parts);
    // n is the length already written, so this overwrites the terminator; 250 ms adds ".250", and
    // 7 ms adds ".007".
    std::snprintf(text + n, sizeof text - n, utc ? ".%03dZ" : ".%03d", static_cast<int>(ms % 1000));
    return text;
}

} // namespace platform
