/*
 * Advances and reports the current engine's clocks, all held in one State. beginFrame comes before
 * the frame's fixed steps, since beginFixedStep caps its clock at the frame's time. Until
 * endFixedStep, deltaTime and time answer from the fixed clock.
 */
#include "platform/Time.h"

#include "platform/EngineContext.h"

#include <algorithm>
#include <chrono>

namespace platform {

namespace {
const auto kProcessStart = std::chrono::steady_clock::now();

Time::State& state() {
    return EngineContext::current().time;
}
} // namespace

float Time::deltaTime() {
    const State& s = state();
    return s.inFixed ? s.fixedDelta : s.delta;
}
float Time::unscaledDeltaTime() {
    return state().unscaledDelta;
}
double Time::time() {
    const State& s = state();
    return s.inFixed ? s.fixedTime : s.time;
}
float Time::fixedDeltaTime() {
    return state().fixedDelta;
}
int64_t Time::frameCount() {
    return state().frame;
}
float Time::timeScale() {
    return state().scale;
}
// Takes effect at the next beginFrame, as this frame's delta is already computed; a negative scale
// becomes 0, which halts game time.
void Time::setTimeScale(float s) {
    state().scale = s < 0 ? 0 : s;
}

double Time::realtimeSinceStartup() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kProcessStart).count();
}

// Also restores scale 1; realtimeSinceStartup runs on, its start being per process.
void Time::reset() {
    state() = State{};
}

void Time::beginFrame(float unscaledDelta) {
    if (unscaledDelta < 0) unscaledDelta = 0;
    State& s = state();
    s.unscaledDelta = unscaledDelta;
    // At scale 0.5, a 0.04 s frame adds 0.02 s to time.
    s.delta = unscaledDelta * s.scale;
    s.unscaledTime += unscaledDelta;
    s.time += s.delta;
    ++s.frame;
}

void Time::beginFixedStep() {
    State& s = state();
    s.inFixed = true;
    // A fixed step never runs ahead of the frame it is part of: a wait begun in one must not end late.
    s.fixedTime = std::min(s.fixedTime + s.fixedDelta, s.time);
}

void Time::endFixedStep() {
    state().inFixed = false;
}

} // namespace platform
