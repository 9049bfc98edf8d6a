#pragma once
#include "platform/Component.h"
#include "platform/Routine.h"

#include <functional>
#include <string>

// A white flash that hides the swap of a monster for its evolved form: the swap happens at its peak,
// 0.1 seconds in, and it is over 2.5 seconds later. It plays its sound as it starts.
class UIFlashAnimation : public platform::Component {
public:
    PLATFORM_CLONEABLE(UIFlashAnimation)

    std::function<void()> onEnd;
    std::function<void()> onPeak;
    // The flash sound, a resource path; none when empty.
    std::string sndEvolv;

    static constexpr float kPeakAfter = 0.1f;
    static constexpr float kEndAfterPeak = 2.5f;

    void Start() override;
    // Called by the flash's own animation as well as by its timer.
    void ChangeScreen();
    void End();

private:
    platform::Routine timer();
};
