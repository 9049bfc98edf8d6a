#pragma once
#include "platform/Component.h"
#include "platform/Routine.h"

// One object that pops in with a small overshoot whenever it is switched on, and pops out on request.
// Its resting size is the x scale it has when a pop starts.
class UIPopInOut : public platform::Component {
public:
    PLATFORM_CLONEABLE(UIPopInOut)

    // Switch the object off once it has popped out.
    bool doActiveOnDone = true;
    // Seconds before popping in.
    float delay = 0;
    float mInitScale = 1;

    static constexpr float kSpeed = 5;

    UIPopInOut() = default;
    // A copy starts with no pop of its own running.
    UIPopInOut(const UIPopInOut& o)
        : Component(o), doActiveOnDone(o.doActiveOnDone), delay(o.delay), mInitScale(o.mInitScale) {}

    void OnEnable() override { PopIn(); }
    void OnDisable() override;

    void PopIn();
    void PopOut();

private:
    platform::Routine popIn();
    platform::Routine popOut();
    // A pop started over a running one keeps the resting size the first one took, rather than the
    // half-grown size of the moment, and replaces it so two pops never pull at the scale together.
    void takeRestingScale();

    platform::RoutineId mPop;
    bool mPopping = false;
};
