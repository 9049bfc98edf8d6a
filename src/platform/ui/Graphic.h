#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

class Canvas;

// Base of everything drawn on a canvas. The drawn colour is `color` × `tint` (the press feedback of a
// button) with the alpha of the canvas groups above. A raycast target takes pointer hits inside its
// rectangle (the transform's size and pivot).
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    Color tint = Color::white();

    Color drawColor() const;
    // Inside the rectangle, for a point in the space above the canvas (canvas units for a canvas at the
    // origin).
    bool containsWorldPoint(Vec3 world) const;
};

} // namespace platform
