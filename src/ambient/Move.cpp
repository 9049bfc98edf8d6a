/*
 * Places the object from the running clock, not from the time since Start, so one started late
 * joins the curves partway or past their last key.
 */
#include "ambient/Move.h"

#include "platform/Time.h"
#include "platform/Transform.h"

using Key = platform::AnimationCurve::Key;

void Move::Start() {
    curveX = {Key(0, -154, 0, 0), Key(0.5f, -98, 112), Key(1, 0, -26)};
    curveY = {Key(0, 0, 0, 0), Key(0.5f, -209, 34), Key(1, 45, 90)};
}

void Move::Update() {
    const float now = platform::Time::time();
    auto& t = transform();
    t.localPosition = {curveX.Evaluate(now), curveY.Evaluate(now), t.localPosition.z};
}
