/*
 * Moves the picture's colour each frame towards the highlight or the default, whichever the flag
 * asks for, at one unit of colour distance a second.
 */
#include "ambient/ColorSwapper.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"

#include <cmath>

namespace {
// At most `step` of the way in red-green-blue-alpha space, straight towards `to`.
platform::Color towards(platform::Color from, platform::Color to, float step) {
    const float dr = to.r - from.r, dg = to.g - from.g, db = to.b - from.b, da = to.a - from.a;
    const float distance = std::sqrt(dr * dr + dg * dg + db * db + da * da);
    // Landing on the target within the last step prevents overshooting and keeps the division
    // below off zero.
    if (distance <= step || distance == 0) return to;
    const float k = step / distance;
    return {from.r + dr * k, from.g + dg * k, from.b + db * k, from.a + da * k};
}
} // namespace

void ColorSwapper::OnEnable() {
    mImageTarget = GetComponent<platform::Image>();
}

// The plain colour returns at once, but the flag stays, so a highlight still asked for resumes on
// enabling.
void ColorSwapper::OnDisable() {
    if (auto* image = mImageTarget.get()) image->color = DefaultColor;
}

void ColorSwapper::Update() {
    auto* image = mImageTarget.get();
    if (!image) return;
    image->color =
        towards(image->color, mGoHighlight ? HighlightColor : DefaultColor, platform::Time::deltaTime());
}
