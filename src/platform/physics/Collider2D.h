#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

#include <optional>
#include <string>

namespace platform {

// A flat shape on an object, in the object's own space (so it turns and scales with it), found by the
// point and ray queries of Physics2D.
class Collider2D : public Component {
public:
    Vec2 offset{0, 0};

    struct Hit {
        float fraction; // 0..1 along the segment
        Vec2 point;     // world
        Vec2 normal;    // world, unit, facing the ray
    };

    // The world point lies inside or on the edge.
    virtual bool OverlapPoint(Vec2 world) const = 0;
    // The first crossing of the world segment from `a` to `b`; a segment that starts inside hits at once.
    virtual std::optional<Hit> intersect(Vec2 a, Vec2 b) const = 0;

    const std::string& tag() const;
    bool CompareTag(const std::string& t) const { return tag() == t; }
};

} // namespace platform
