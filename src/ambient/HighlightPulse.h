#pragma once
#include "platform/Component.h"

// Asks the colour swapper on its object to glow and fade back in turn, a gentle "press me".
class HighlightPulse : public platform::Component {
public:
    PLATFORM_CLONEABLE(HighlightPulse)

    // Seconds of glow, then as many back to the plain colour.
    float Period = 0.8f;

    void OnEnable() override;
};
