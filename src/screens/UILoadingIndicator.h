#pragma once
#include "platform/Component.h"

// A turning sun that tells a child the game is busy. On the splash it switches itself off once every
// level is in and play can be pressed.
class UILoadingIndicator : public platform::Component {
public:
    // Degrees a second.
    float speed = 180;
    // Off: it turns for as long as it is shown, for what is still to come.
    bool waitsForLevels = true;

    void Update() override;
};
