#pragma once
#include "platform/Math.h"

#include <array>
#include <cstdint>
#include <random>

namespace platform {
class HeadlessBackend;
}

// Random input through the real input path, a frame at a time: pointer downs, moves and ups of a first
// and a second finger, back keys, and points off the screen. It knows nothing of the game; it only
// keeps its fingers consistent (a finger that is down goes up before it goes down again), as a
// touch screen does.
class Monkey {
public:
    Monkey(platform::HeadlessBackend& screen, uint64_t seed);

    // Queues this frame's events; the engine reads them in its next input phase.
    void step();
    // Lifts every finger that is down.
    void liftAll();
    long events() const { return mEvents; }

private:
    platform::Vec2 anyPoint();
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(mRng) < p; }

    platform::HeadlessBackend& mScreen;
    std::mt19937_64 mRng;
    std::array<bool, 2> mDown{};
    std::array<platform::Vec2, 2> mAt{};
    long mEvents = 0;
};
