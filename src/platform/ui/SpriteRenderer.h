#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

#include <string>

namespace platform {

// A sprite in the world (monster figures, backgrounds), seen by the main camera. `size` is in world
// units and centred on the object (scaled and rotated with it). World sprites and canvases draw by
// sorting order; at the same order world sprites go under canvases, then hierarchy order decides.
class SpriteRenderer : public Component {
public:
    PLATFORM_CLONEABLE(SpriteRenderer)

    std::string sprite;
    Color color = Color::white();
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    Vec2 size{1, 1};
};

} // namespace platform
