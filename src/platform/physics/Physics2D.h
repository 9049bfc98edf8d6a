#pragma once
#include "platform/Math.h"

#include <limits>
#include <vector>

namespace platform {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

// Point and ray queries against the enabled colliders of the scene, in world units. When several
// colliders qualify the top-most wins: the one nearest the camera (smallest world z), and among equals
// the one later in the scene tree (drawn over the others).
class Physics2D {
public:
    static Collider2D* OverlapPoint(Vec2 point);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point);
    // A zero direction or zero distance asks what lies under the origin. A ray that starts inside a
    // collider hits it at distance 0.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction,
                                float distance = std::numeric_limits<float>::infinity());
};

} // namespace platform
