#include "platform/ui/Graphic.h"

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {

Color Graphic::drawColor() const {
    Color c{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    if (gameObject()) c.a *= CanvasGroup::effectiveAlpha(*gameObject());
    return c;
}

bool Graphic::containsWorldPoint(Vec3 world) const {
    const Transform& t = transform();
    // Shrunk to nothing (a popup part before it pops in) covers nothing: the inverse below would put
    // every point at its centre.
    const Vec3 scale = t.lossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    Vec3 local = t.inverseTransformPoint(world);
    return t.localRect().contains(local.xy());
}

} // namespace platform
