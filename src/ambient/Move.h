#pragma once
#include "platform/Component.h"
#include "platform/anim/AnimationCurve.h"

// Flies its object along two curves of the clock: in from the left over the first second, dipping down
// on the way, and comes to rest a little above where it started.
class Move : public platform::Component {
public:
    PLATFORM_CLONEABLE(Move)

    platform::AnimationCurve curveX, curveY;

    void Start() override;
    void Update() override;
};
