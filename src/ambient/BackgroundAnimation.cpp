/*
 * Turns the scenery holder through a fixed list of angles in a coroutine: enabling resets it to
 * the start angle, and each turn runs to its end before the next begins.
 */
#include "ambient/BackgroundAnimation.h"

#include "platform/GameObject.h"
#include "platform/Time.h"

#include <algorithm>

using platform::Vec3;

void BackgroundAnimation::OnEnable() {
    currentRotate = {0, 0, kStartAngle};
    if (auto* elements = ElementsGO.get()) elements->transform.localEulerAngles = currentRotate;
    StartCoroutine(Swing());
}

platform::Routine BackgroundAnimation::Swing() {
    co_await platform::WaitSeconds(kDelay);
    for (const Step& step : kSwing)
        co_await TurnTo(step.angle, step.speed);
}

platform::Routine BackgroundAnimation::TurnTo(float angle, float speed) {
    const Vec3 target{0, 0, angle};
    // Eased in: each frame closes a growing share of what is left, so it starts slow and snaps home.
    for (float t = 0; t < 1;) {
        // The cap makes the last share exactly 1 even after a long frame. Speed 3 takes about a
        // third of a second; a speed of zero would never end.
        t = std::min(1.f, t + speed * platform::Time::deltaTime());
        currentRotate = Vec3::lerp(currentRotate, target, t * t);
        if (auto* elements = ElementsGO.get()) elements->transform.localEulerAngles = currentRotate;
        if (t < 1) co_await platform::NextFrame();
    }
    currentRotate = target;
    if (auto* elements = ElementsGO.get()) elements->transform.localEulerAngles = currentRotate;
}
