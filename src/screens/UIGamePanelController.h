#pragma once
#include "platform/Component.h"

// On the game panel: showing the panel loads the current level, hiding it clears the playground.
class UIGamePanelController : public platform::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};
