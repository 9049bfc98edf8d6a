#pragma once
#include <cstdint>
#include <random>

namespace platform {

// The one source of chance in the game, one per engine. Seeded from the clock when the engine starts;
// tests seed it to pin every draw.
class Random {
public:
    static void seed(uint64_t s);
    // Uniform in [0, 1], both ends included.
    static float value();
    // Uniform integer in [min, max): the top is excluded; min when the range is empty.
    static int Range(int min, int maxExclusive);
    // Uniform float in [min, max], both ends included.
    static float Range(float min, float max);
    // A seed for a generator of its own that game code makes now and then: from the clock, unless the
    // game's chance was pinned with seed(), in which case it is drawn from it so a run replays exactly.
    static uint64_t freshSeed();

    // What an engine keeps of chance (see EngineContext).
    struct State {
        State();
        std::mt19937_64 engine;
        bool pinned = false;
    };

private:
    static State& state();
};

} // namespace platform
