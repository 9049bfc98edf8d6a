#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

#include <string>
#include <vector>

// One piece of confetti: it bursts out in a random direction, falls, spins, fades and is gone.
class UICelebrationParticle : public platform::Component {
public:
    PLATFORM_CLONEABLE(UICelebrationParticle)

    // Canvas units a second; drawn in that range, in any direction.
    float minSpeed = 220, maxSpeed = 520;
    float gravity = 520;
    float minLifetime = 1.6f, maxLifetime = 2.6f;
    // One of these colours and pictures for the image on the object; empty: left as it is.
    std::vector<platform::Color> palette;
    std::vector<std::string> sprites;

    void Start() override;
    void Update() override;

    float age() const { return mAge; }
    float lifetime() const { return mLifetime; }

private:
    platform::Vec2 mVelocity{};
    float mSpin = 0;
    float mAge = 0;
    float mLifetime = 2;
    float mSize = 1;
};
