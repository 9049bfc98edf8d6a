#include "platform/Time.h"

#include <chrono>

namespace platform {

namespace {
const auto kProcessStart = std::chrono::steady_clock::now();
}

double Time::realtimeSinceStartup() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kProcessStart).count();
}

void Time::reset() {
    sDelta = sUnscaledDelta = sTime = sUnscaledTime = sFixedTime = 0;
    sScale = 1;
    sFrame = 0;
    sInFixed = false;
}

void Time::beginFrame(float unscaledDelta) {
    if (unscaledDelta < 0) unscaledDelta = 0;
    sUnscaledDelta = unscaledDelta;
    sDelta = unscaledDelta * sScale;
    sUnscaledTime += unscaledDelta;
    sTime += sDelta;
    ++sFrame;
}

void Time::beginFixedStep() {
    sInFixed = true;
    sFixedTime += sFixedDelta;
}

void Time::endFixedStep() {
    sInFixed = false;
}

} // namespace platform
