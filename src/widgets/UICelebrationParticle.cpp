/*
 * Draws one particle's random course when it starts, then plays it out each frame until its age
 * reaches its lifetime and its object is destroyed. Start has to run first, since Update takes
 * velocity, spin, lifetime and size from it. Size and transparency are computed from the age,
 * while position and rotation add up frame by frame.
 */
#include "widgets/UICelebrationParticle.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Grows from small within this, so it seems to pop out rather than appear.
constexpr float kPopSeconds = 0.15f;
// Fades out over the last part of its life.
constexpr float kFadeFrom = 0.6f;
} // namespace

void UICelebrationParticle::Start() {
    using platform::Random;
    const float angle = Random::Range(0.f, 2 * std::numbers::pi_v<float>);
    const float speed = Random::Range(minSpeed, maxSpeed);
    mVelocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    mSpin = Random::Range(-360.f, 360.f);
    mLifetime = Random::Range(minLifetime, maxLifetime);
    mSize = Random::Range(0.7f, 1.2f);
    if (auto* image = GetComponent<platform::Image>()) {
        if (!palette.empty())
            image->color = palette[static_cast<size_t>(Random::Range(0, static_cast<int>(palette.size())))];
        if (!sprites.empty())
            image->sprite = sprites[static_cast<size_t>(Random::Range(0, static_cast<int>(sprites.size())))];
    }
    // Nothing shows until the first Update gives it a size.
    transform().localScale = {0, 0, 1};
}

void UICelebrationParticle::Update() {
    const float dt = platform::Time::deltaTime();
    mAge += dt;
    if (mAge >= mLifetime) {
        scene()->Destroy(gameObject());
        return;
    }
    auto& t = transform();
    t.localPosition.x += mVelocity.x * dt;
    t.localPosition.y += mVelocity.y * dt;
    mVelocity.y -= gravity * dt;
    t.localEulerAngles.z += mSpin * dt;
    const float grown = mSize * std::min(1.f, mAge / kPopSeconds);
    t.localScale = {grown, grown, 1};
    if (auto* image = GetComponent<platform::Image>()) {
        // With a lifetime of 2 s, alpha stays 1 until 1.2 s, is 0.5 at 1.6 s and reaches 0 at the
        // end.
        const float fade = (mAge / mLifetime - kFadeFrom) / (1 - kFadeFrom);
        image->color.a = std::clamp(1 - fade, 0.f, 1.f);
    }
}
