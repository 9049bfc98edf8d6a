/*
 * Measures time since launch on the monotonic clock, which setting the wall clock does not
 * disturb, and logs two startup moments once each. The starting point is the launcher's value if
 * it is usable, else the time taken while the program loads.
 */
#include "platform/LaunchClock.h"

#include "platform/Log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace platform {

namespace {

long long monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Read while the program is loaded, before main: as near the process's start as the program can see.
const long long kLoadedNs = monotonicNs();

// Worked out on the first call and then kept. The whole text must be a positive decimal number:
// "12x" or "0" falls back to kLoadedNs.
long long launchedNs() {
    static const long long launched = [] {
        const char* given = std::getenv("ALIFBA_LAUNCHED_NS");
        if (given && *given) {
            char* end = nullptr;
            const long long ns = std::strtoll(given, &end, 10);
            if (end && *end == '\0' && ns > 0) return ns;
        }
        return kLoadedNs;
    }();
    return launched;
}

std::atomic<bool> gMarked[2];

} // namespace

double LaunchClock::millisecondsSinceLaunch() {
    return double(monotonicNs() - launchedNs()) / 1e6;
}

void LaunchClock::markOnce(Moment moment) {
    const int i = moment == Moment::FirstFrame ? 0 : 1;
    // exchange sets the flag and returns its old value in one atomic step, so only one of several
    // threads logs.
    if (gMarked[i].exchange(true)) return;
    char ms[32];
    std::snprintf(ms, sizeof ms, "%.1f", millisecondsSinceLaunch());
    const char* what = moment == Moment::FirstFrame ? "first frame drawn" : "play button shown";
    Log::info(std::string("Startup: ") + what + " after " + ms + " ms");
}

} // namespace platform
