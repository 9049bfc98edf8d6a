#pragma once
#include "platform/Component.h"

// Destroys its object a while after it starts (score bubbles and other short effects).
class DestroyAfter : public platform::Component {
public:
    float After = 1;
    void Start() override;
};
