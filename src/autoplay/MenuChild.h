#pragma once
#include "autoplay/ChildHand.h"

namespace platform {
class GameObject;
class HeadlessBackend;
} // namespace platform

// The scripted child between the levels: it taps the buttons of the splash, the popups and the map
// with its finger, as a child does, once a button can be pressed and no screen change is under way.
class MenuChild {
public:
    explicit MenuChild(platform::HeadlessBackend& screen) : mHand(screen) {}

    // Seconds between two taps on a button that did not yet lead anywhere.
    static constexpr float kRetapSeconds = 1.5f;

    // Taps `button` when it can be pressed now and the last tap is long enough ago; true when it tapped.
    bool tap(platform::GameObject* button);
    // Once per frame, before the engine steps.
    void step(float dt) { mHand.step(dt); }
    // No screen is changing and no change of screen is waiting to start.
    static bool screenStill();
    static bool pressable(const platform::GameObject* button);

private:
    ChildHand mHand;
    float mLastTap = -1;
};
