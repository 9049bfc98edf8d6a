#pragma once
#include "platform/Component.h"

// On a popup: play is paused for as long as the popup is shown.
class PauseMaker : public platform::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};
