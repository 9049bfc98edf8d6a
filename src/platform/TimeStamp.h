#pragma once
#include <chrono>
#include <string>

namespace platform {

// Date and time with milliseconds: local time as the log writes it ("2024-05-01 08:30:00.250"), or UTC
// as the analytics file does ("2024-05-01T08:30:00.250Z").
enum class TimeZone { Local, Utc };
std::string timeStamp(std::chrono::system_clock::time_point t, TimeZone zone);

} // namespace platform
