#pragma once
#include "platform/Component.h"

// On the game panel: showing the panel loads the current level, hiding it clears the playground. A
// window that goes away (hidden, minimised, another window used) pauses the level as the pause button
// does, so that a child who switches away finds the level waiting, not lost to the countdown.
class UIGamePanelController : public platform::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};
