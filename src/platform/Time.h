#pragma once
#include <cstdint>

namespace platform {

// Frame time and game time of the current engine. The engine advances it once per frame; game code
// only reads it.
class Time {
public:
    // Seconds of game time this frame took (the fixed step inside a fixed-step callback).
    static float deltaTime();
    static float unscaledDeltaTime();
    // Seconds of game time since the engine started.
    static double time();
    static float fixedDeltaTime();
    static int64_t frameCount();
    static float timeScale();
    static void setTimeScale(float s);
    // Wall clock, for diagnostics such as "Loaded Time: ".
    static double realtimeSinceStartup();

    // Engine side.
    static void reset();
    static void beginFrame(float unscaledDelta);
    static void beginFixedStep();
    static void endFixedStep();

    // What an engine keeps of time (see EngineContext).
    // The clocks add up in double: in float, an hour of frames adds up wrong by seconds, and the fixed
    // steps' clock, rounding the other way, runs ahead of the frames' one.
    struct State {
        float delta = 0, unscaledDelta = 0;
        double time = 0, unscaledTime = 0;
        float fixedDelta = 0.02f, scale = 1;
        double fixedTime = 0;
        int64_t frame = 0;
        bool inFixed = false;
    };
};

} // namespace platform
