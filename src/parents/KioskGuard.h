#pragma once
#include "platform/Component.h"

// `--kiosk`: the window closes only through the grown-ups' gate. Closing it asks the gate; passing it
// ends the game, closing the gate plays on.
class KioskGuard : public platform::Component {
public:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
};
