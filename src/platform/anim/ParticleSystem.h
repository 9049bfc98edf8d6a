#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace platform {

// A simple particle effect: emits over time and in bursts, moves particles under gravity and lets them
// die after their lifetime. The renderer draws `particles()`; positions are in the system's object space
// (or the world, with simulateInWorld), sizes in the same units. It draws from a random source of its own
// so that effects never shift the game's random draws.
class ParticleSystem : public Component {
public:
    PLATFORM_CLONEABLE(ParticleSystem)

    struct Range {
        float min = 0, max = 0;
    };
    struct ColorRange {
        Color min = Color::white(), max = Color::white();
    };
    struct Burst {
        float time = 0; // seconds into each cycle
        int count = 0;
    };
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size = 1;
        float startSize = 1;
        Color color;
        Color startColor;
        float rotation = 0; // degrees
        float age = 0;
        float lifetime = 1;
    };

    float duration = 5; // seconds of one cycle
    bool loop = true;
    bool playOnAwake = true;
    float emissionRate = 10; // particles per second while playing
    std::vector<Burst> bursts;
    Range startLifetime{1, 1};
    Range startSpeed{5, 5};
    Range startSize{1, 1};
    Range startRotation{0, 0};
    ColorRange startColor;
    float emitRadius = 0;    // particles start anywhere in this circle and fly away from its centre
    Vec2 gravity{0, 0};      // units per second squared
    float endSizeFactor = 1; // size at the end of a life relative to its start
    bool fadeOut = false;    // alpha falls to 0 over the life
    bool simulateInWorld = false;
    int maxParticles = 1000;
    std::string sprite;      // resource path of the particle picture
    uint32_t randomSeed = 0; // 0: a new seed per system

    void Play();
    // Emission stops; the live particles play out their lives.
    void Stop();
    // Emission stops and every particle goes at once.
    void StopAndClear();
    // Emits now, playing or not.
    void Emit(int count);
    void Clear();
    // Emitting, or a finished cycle whose particles still live. False after Stop().
    bool isPlaying() const;
    bool isEmitting() const { return mEmitting; }
    // Particles are alive.
    bool isAlive() const { return !mParticles.empty(); }
    float time() const { return mTime; }

    const std::vector<Particle>& particles() const { return mParticles; }
    size_t particleCount() const { return mParticles.size(); }

    void advance(float seconds);
    static void updateAll(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    float draw(Range r);
    void spawn();
    void emitBursts(float from, float to, bool inclusive);

    std::vector<Particle> mParticles;
    float mTime = 0;
    float mEmitDebt = 0;
    bool mEmitting = false;
    bool mPlaying = false;
    bool mFreshCycle = false;
    bool mSeeded = false;
    std::minstd_rand mRandom;
};

} // namespace platform
