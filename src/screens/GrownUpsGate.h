#pragma once
#include "platform/Component.h"

#include <functional>

// A question in front of what only grown-ups should open. The screens ask it through this, so that
// they need not include the parents' area, which answers it (ParentsGate) and itself shows screens.
class GrownUpsGate : public platform::Component {
public:
    // The game's gate, on the flow's popup; none before the scene is built.
    static GrownUpsGate* find();

    // Opens the gate; `onPass` runs once the grown-up has answered.
    virtual void Ask(std::function<void()> onPass) = 0;
};
