#include "ambient/CloudAppearingEnter.h"

#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Canvas.h"

#include <cmath>

void CloudAppearingEnter::Start() {
    auto& t = transform();
    dest = t.localPosition;
    // Twice the screen's width: wholly out of sight wherever on the screen it rests.
    t.localPosition.x -= 2 * platform::Canvas::canvasSize().x;
}

void CloudAppearingEnter::Update() {
    counter += platform::Time::deltaTime();
    if (counter >= kWrap) counter -= kWrap;
    auto& t = transform();
    t.localPosition.y += std::sin(counter) / kBobDivisor;
    if (arrived) return;
    t.localPosition = platform::Vec3::lerpUnclamped(t.localPosition, dest, kApproach);
    if (platform::Vec3::distance(t.localPosition, dest) < kArrivedWithin) arrived = true;
}
