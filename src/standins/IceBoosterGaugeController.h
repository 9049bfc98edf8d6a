#pragma once
// Stand-in for the freeze booster gauge.
#include "platform/Component.h"

class IceBoosterGaugeController : public platform::Component {
public:
    bool running = false;
    void Stop() { running = false; }
};
