/*
 * Simulates one particle effect on the CPU: each step ages and moves the live particles, drops the
 * expired ones, then emits new ones from the rate and the bursts. Play() arms a cycle, advance()
 * drives it, and rate, bursts and manual Emit() calls all end in spawn(), which respects
 * maxParticles. Enabling puts the system on the active list that updateAll() walks; disabling
 * takes it off and clears it.
 */
#include "platform/anim/ParticleSystem.h"

#include "platform/ActiveList.h"
#include "platform/EngineContext.h"
#include "platform/GameObject.h"

#include <algorithm>
#include <cmath>

namespace platform {

float ParticleSystem::draw(Range r) {
    // Seeding waits for the first draw, so randomSeed counts as it stands then; later changes to
    // it have no effect.
    if (!mSeeded) {
        mRandom.seed(randomSeed ? randomSeed : ++EngineContext::current().nextParticleSeed);
        mSeeded = true;
    }
    float u = std::uniform_real_distribution<float>(0.f, 1.f)(mRandom);
    return r.min + (r.max - r.min) * u;
}

void ParticleSystem::Play() {
    // A second call while emitting changes nothing; it does not restart the cycle.
    if (mEmitting) return;
    mEmitting = true;
    mPlaying = true;
    mTime = 0;
    mEmitDebt = 0;
    mFreshCycle = true;
}

void ParticleSystem::Stop() {
    mEmitting = false;
    mPlaying = false;
}

void ParticleSystem::StopAndClear() {
    Stop();
    Clear();
}

void ParticleSystem::Clear() {
    mParticles.clear();
}

bool ParticleSystem::isPlaying() const {
    return mPlaying;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && int(mParticles.size()) < maxParticles; ++i)
        spawn();
}

void ParticleSystem::spawn() {
    if (int(mParticles.size()) >= maxParticles) return;
    Particle p;
    float angle = draw({0, 2 * kPi});
    Vec2 dir{std::cos(angle), std::sin(angle)};
    // The square root spreads particles evenly over the area: a draw of 0.25 gives half the
    // radius, and the inner half of the radius holds a quarter of the circle.
    Vec2 local = dir * (emitRadius > 0 ? emitRadius * std::sqrt(draw({0, 1})) : 0.f);
    p.velocity = dir * draw(startSpeed);
    if (simulateInWorld && gameObject()) {
        const Transform& t = gameObject()->transform;
        p.position = t.transformPoint(Vec3(local)).xy();
        // Subtracting the transformed origin removes the translation, so the velocity takes only
        // the object's rotation and scale.
        p.velocity = t.transformPoint(Vec3(p.velocity)).xy() - t.transformPoint(Vec3()).xy();
    } else {
        p.position = local;
    }
    // The lower bound keeps the division by lifetime in advance() valid.
    p.lifetime = std::max(draw(startLifetime), 1e-4f);
    p.startSize = p.size = draw(startSize);
    p.rotation = draw(startRotation);
    p.startColor = p.color = Color::lerp(startColor.min, startColor.max, draw({0, 1}));
    mParticles.push_back(p);
}

void ParticleSystem::emitBursts(float from, float to, bool inclusive) {
    // The interval excludes its start, so a burst on a step boundary fires once; the first step of
    // a cycle includes it, or bursts at time 0 would be lost.
    for (const Burst& b : bursts)
        if ((b.time > from || (inclusive && b.time == from)) && b.time <= to) Emit(b.count);
}

void ParticleSystem::advance(float seconds) {
    // Live particles first, so those born this frame start at age 0.
    for (Particle& p : mParticles) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        float life = std::clamp(p.age / p.lifetime, 0.f, 1.f);
        p.size = p.startSize * (1 + (endSizeFactor - 1) * life);
        p.color = p.startColor;
        if (fadeOut) p.color.a = p.startColor.a * (1 - life);
    }
    std::erase_if(mParticles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (mEmitting) {
        // A cycle may end inside the frame; with loop the rest of the frame starts the next cycle.
        float left = seconds;
        while (mEmitting) {
            const float cycleEnd = std::max(duration, 0.f);
            const float step = std::min(left, cycleEnd - mTime);
            emitBursts(mTime, mTime + step, mFreshCycle);
            mFreshCycle = false;
            // Fractions of a particle carry over: at 10 per second and 0.016 s steps the debt
            // reaches 1.12 on the seventh step, one is born and 0.12 remains. Particles refused by
            // a full system are not owed later.
            mEmitDebt += emissionRate * step;
            int due = int(std::floor(mEmitDebt));
            mEmitDebt -= float(due);
            Emit(due);
            mTime += step;
            left -= step;
            if (mTime < cycleEnd) break;
            // A cycle of no length ends here even with loop set, since it would never use up the
            // remaining time.
            if (!loop || cycleEnd <= 0) {
                mEmitting = false;
                break;
            }
            mTime = 0;
            mFreshCycle = true;
            if (left <= 0) break;
        }
    }
    // After a cycle that ended by itself, the system counts as playing until its last particle has
    // died.
    if (mPlaying && !mEmitting && mParticles.empty()) mPlaying = false;
}

void ParticleSystem::updateAll(float seconds) {
    ActiveList<ParticleSystem>::forEach([seconds](ParticleSystem& p) { p.advance(seconds); });
}

void ParticleSystem::OnEnable() {
    ActiveList<ParticleSystem>::add(this);
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    ActiveList<ParticleSystem>::remove(this);
    StopAndClear();
}

} // namespace platform
