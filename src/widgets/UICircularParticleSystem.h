#pragma once
#include "platform/Component.h"

#include <string>

// A gentle, endless celebration: now and then a particle (a template that moves and ends itself) is
// made at this object's centre.
class UICircularParticleSystem : public platform::Component {
public:
    PLATFORM_CLONEABLE(UICircularParticleSystem)

    // The particle's template path; empty: nothing is made.
    std::string particle;

    // The chance of a particle at each fixed step (0.02 s): about seven a second.
    static constexpr float kChance = 0.15f;

    void FixedUpdate() override;
    // The particles still flying go with it, so the next opening starts clean.
    void OnDisable() override;
};
