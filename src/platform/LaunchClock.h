#pragma once
#include <string_view>

namespace platform {

// Milliseconds since the program was launched: since the CLOCK_MONOTONIC nanoseconds a launcher puts in
// ALIFBA_LAUNCHED_NS just before it starts the program (so that two programs started the same way can be
// compared), else since this process began.
class LaunchClock {
public:
    static double millisecondsSinceLaunch();
    // Logs "Startup: <what> after N ms", the first time only for each moment; later calls do nothing.
    enum class Moment { FirstFrame, PlayButton };
    static void markOnce(Moment moment);
};

} // namespace platform
