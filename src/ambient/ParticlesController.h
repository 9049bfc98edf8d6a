#pragma once
#include "platform/Component.h"

// Removes a one-off particle effect once it has played out, so short bursts leave nothing behind.
class ParticlesController : public platform::Component {
public:
    PLATFORM_CLONEABLE(ParticlesController)

    void Update() override;
};
