#pragma once
#include "platform/physics/Collider2D.h"

namespace platform {

// A circle round `offset`. It stays round when the object is scaled unevenly: the larger scale counts.
class CircleCollider2D : public Collider2D {
public:
    PLATFORM_CLONEABLE(CircleCollider2D)
    float radius = 0.5f;

    bool OverlapPoint(Vec2 world) const override;
    std::optional<Hit> intersect(Vec2 a, Vec2 b) const override;

    Vec2 worldCenter() const;
    float worldRadius() const;
};

} // namespace platform
