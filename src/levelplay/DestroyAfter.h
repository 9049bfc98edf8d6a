#pragma once
#include "platform/Component.h"

// Removes its object a while after it starts (score bubbles, booster effects).
class DestroyAfter : public platform::Component {
public:
    PLATFORM_CLONEABLE(DestroyAfter)

    float After = 1;

    void Start() override;
};
