/*
 * Draws its numbers from one generator held by the current engine, so the order of calls decides
 * the results. After seed, freshSeed draws from it too and thereby shifts later values.
 */
#include "platform/Random.h"

#include "platform/EngineContext.h"

#include <chrono>

namespace platform {

Random::State::State()
    : engine(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}

Random::State& Random::state() {
    return EngineContext::current().random;
}

void Random::seed(uint64_t s) {
    State& st = state();
    st.engine.seed(s);
    st.pinned = true;
}

uint64_t Random::freshSeed() {
    State& st = state();
    if (st.pinned) return st.engine();
    return static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

float Random::value() {
    // 2^24 + 1 evenly spaced values so that both 0 and 1 can come out exactly.
    constexpr uint64_t kSteps = 1u << 24;
    return static_cast<float>(state().engine() % (kSteps + 1)) / static_cast<float>(kSteps);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // The subtraction is done in 64 bits because the distance between two ints can exceed an int;
    // Range(-2, 3) has a span of 5 and yields -2 to 2.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<int64_t>(state().engine() % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

} // namespace platform
