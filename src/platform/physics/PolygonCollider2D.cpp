/*
 * Tests points and segments against a closed outline. World input is taken into the owner's local
 * space, where the outline lives, and a hit goes back as a fraction of the segment with its point
 * and normal in world space. The two overrides add the offset to a copy of the points and pass it
 * to the static functions, which hold the actual geometry.
 */
#include "platform/physics/PolygonCollider2D.h"

#include "platform/GameObject.h"

#include <cmath>

namespace platform {

namespace {
Vec2 toLocal(const Component& c, Vec2 world) {
    return c.transform().inverseTransformPoint(Vec3(world)).xy();
}
Vec2 toWorld(const Component& c, Vec2 local) {
    return c.transform().transformPoint(Vec3(local)).xy();
}
float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
bool onSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a, ap = p - a;
    float len = ab.length();
    // The cross product is the edge length times the distance from its line, so the limit grows
    // with the length: on an edge 10 long, a point within 1e-5 of the line still counts.
    if (std::fabs(cross(ab, ap)) > 1e-5f * std::max(len, 1.f)) return false;
    float d = Vec2::dot(ap, ab);
    return d >= 0 && d <= ab.sqrLength();
}
} // namespace

bool PolygonCollider2D::containsLocal(const std::vector<Vec2>& outline, Vec2 p) {
    if (outline.size() < 3) return false;
    bool inside = false;
    // j trails i by one and starts at the last point, so the closing edge is tested too.
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec2 a = outline[i], b = outline[j];
        // Points on the border count as inside; the crossing count alone would accept them on some
        // sides and not on others.
        if (onSegment(p, a, b)) return true;
        // Even-odd rule: count the edges a ray to the right crosses.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

std::optional<Collider2D::Hit> PolygonCollider2D::intersectOutline(const Component& owner,
                                                                   const std::vector<Vec2>& outline, Vec2 a,
                                                                   Vec2 b) {
    if (outline.size() < 3) return std::nullopt;
    // Straight lines stay straight and keep their proportions in the object's space.
    const Vec2 la = toLocal(owner, a), lb = toLocal(owner, b);
    // A start inside crosses no edge on the way in, so the normal simply points back along the
    // ray.
    if (containsLocal(outline, la)) return Hit{0, a, (a - b).normalized()};
    const Vec2 d = lb - la;
    // Real hits have fractions up to 1, so 2 stands for no hit yet.
    float best = 2;
    Vec2 edgeDir;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec2 p = outline[j], e = outline[i] - outline[j];
        // Solves la + t * d = p + u * e, where a cross product with one direction removes the
        // other unknown. With la (0, 0), d (4, 0), p (2, -1) and e (0, 2), denom is 8 and t and u
        // are both 4 / 8, halfway along each.
        const float denom = cross(d, e);
        // Parallel lines have no single crossing point, and the divisions below need a non-zero
        // value.
        if (denom == 0) continue;
        const float t = cross(p - la, e) / denom;
        const float u = cross(p - la, d) / denom;
        if (t >= 0 && t <= 1 && u >= 0 && u <= 1 && t < best) {
            best = t;
            edgeDir = e;
        }
    }
    if (best > 1) return std::nullopt;
    const Vec2 point = a + (b - a) * best;
    // The normal comes from the edge as it lies in the world, turned to face the ray.
    Vec2 we = toWorld(owner, edgeDir) - toWorld(owner, {0, 0});
    // A quarter turn of the edge gives a perpendicular, but which side it points to depends on the
    // winding of the outline, hence the flip below.
    Vec2 n = Vec2{-we.y, we.x}.normalized();
    if (Vec2::dot(n, b - a) > 0) n = -n;
    return Hit{best, point, n};
}

bool PolygonCollider2D::OverlapPoint(Vec2 world) const {
    std::vector<Vec2> shifted = points;
    for (Vec2& p : shifted)
        p += offset;
    return containsLocal(shifted, toLocal(*this, world));
}

std::optional<Collider2D::Hit> PolygonCollider2D::intersect(Vec2 a, Vec2 b) const {
    std::vector<Vec2> shifted = points;
    for (Vec2& p : shifted)
        p += offset;
    return intersectOutline(*this, shifted, a, b);
}

} // namespace platform
