#pragma once
#include "platform/ui/Graphic.h"

#include <string>

namespace platform {

// A sprite stretched over the widget rectangle. `sprite` is a resource path without extension
// ("Sprites/Stones/stone_1"); the file is an SVG or a PNG. A Filled image shows only the part given by
// `fillAmount` (0..1): along an axis from the edge `fillOrigin` (Horizontal: 0 left, 1 right; Vertical:
// 0 bottom, 1 top), or as a pie slice around the centre starting at `fillOrigin` (Radial360: 0 bottom,
// 1 right, 2 top, 3 left) and turning clockwise or not.
class Image : public Graphic {
public:
    PLATFORM_CLONEABLE(Image)

    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;
    // Fits the sprite's aspect inside the rectangle instead of stretching it.
    bool preserveAspect = false;
};

} // namespace platform
