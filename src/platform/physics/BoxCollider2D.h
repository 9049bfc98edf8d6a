#pragma once
#include "platform/physics/Collider2D.h"

#include <vector>

namespace platform {

// A rectangle of `size` centred on `offset` in the object's space.
class BoxCollider2D : public Collider2D {
public:
    PLATFORM_CLONEABLE(BoxCollider2D)
    Vec2 size{1, 1};

    bool OverlapPoint(Vec2 world) const override;
    std::optional<Hit> intersect(Vec2 a, Vec2 b) const override;

private:
    std::vector<Vec2> corners() const;
};

} // namespace platform
