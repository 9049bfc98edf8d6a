#pragma once
#include <cstdint>

namespace platform {

// Frame time and game time. The engine advances it once per frame; game code only reads it.
class Time {
public:
    // Seconds of game time this frame took (the fixed step inside a fixed-step callback).
    static float deltaTime() { return sInFixed ? sFixedDelta : sDelta; }
    static float unscaledDeltaTime() { return sUnscaledDelta; }
    // Seconds of game time since the application started.
    static float time() { return sInFixed ? sFixedTime : sTime; }
    static float unscaledTime() { return sUnscaledTime; }
    static float fixedDeltaTime() { return sFixedDelta; }
    static int64_t frameCount() { return sFrame; }
    static float timeScale() { return sScale; }
    static void setTimeScale(float s) { sScale = s < 0 ? 0 : s; }
    // Wall clock, for diagnostics such as "Loaded Time: ".
    static double realtimeSinceStartup();

    // Engine side.
    static void reset();
    static void beginFrame(float unscaledDelta);
    static void beginFixedStep();
    static void endFixedStep();

private:
    static inline float sDelta = 0, sUnscaledDelta = 0, sTime = 0, sUnscaledTime = 0;
    static inline float sFixedDelta = 0.02f, sFixedTime = 0, sScale = 1;
    static inline int64_t sFrame = 0;
    static inline bool sInFixed = false;
};

} // namespace platform
