#pragma once
#include "platform/physics/Collider2D.h"

#include <vector>

namespace platform {

// A closed outline of points (convex or not) in the object's space, shifted by `offset`.
class PolygonCollider2D : public Collider2D {
public:
    PLATFORM_CLONEABLE(PolygonCollider2D)
    std::vector<Vec2> points;

    bool OverlapPoint(Vec2 world) const override;
    std::optional<Hit> intersect(Vec2 a, Vec2 b) const override;

    // The same tests for any outline in the object's local space; boxes use them too.
    static bool containsLocal(const std::vector<Vec2>& outline, Vec2 p);
    static std::optional<Hit> intersectOutline(const Component& owner, const std::vector<Vec2>& outline,
                                               Vec2 a, Vec2 b);
};

} // namespace platform
