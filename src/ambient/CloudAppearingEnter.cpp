/*
 * Keeps an exact position that slides home and bobs frame by frame, and shows a rounded copy of it
 * on the object.
 */
#include "ambient/CloudAppearingEnter.h"

#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Canvas.h"

#include <cmath>

void CloudAppearingEnter::Start() {
    dest = transform().localPosition;
    mAt = dest;
    // Twice the screen's width: wholly out of sight wherever on the screen it rests.
    mAt.x -= 2 * platform::Canvas::canvasSize().x;
    place();
}

// Expects Start to have run, since the resting place is read there.
void CloudAppearingEnter::arriveNow() {
    mAt = dest;
    arrived = true;
    place();
}

void CloudAppearingEnter::Update() {
    counter += platform::Time::deltaTime();
    if (counter >= kWrap) counter -= kWrap;
    mAt.y += std::sin(counter) / kBobDivisor;
    if (!arrived) {
        // Each frame covers a twentieth of what is left: 1000 units away becomes 950, then 902.5.
        mAt = platform::Vec3::lerpUnclamped(mAt, dest, kApproach);
        if (platform::Vec3::distance(mAt, dest) < kArrivedWithin) arrived = true;
    }
    place();
}

void CloudAppearingEnter::place() {
    const float pixel = 1 / platform::Canvas::scaleFor();
    // With a scale of 2 a pixel is 0.5 units, so 10.3 shows at 10.5.
    auto snap = [pixel](float v) { return std::round(v / pixel) * pixel; };
    transform().localPosition = {snap(mAt.x), snap(mAt.y), mAt.z};
}
