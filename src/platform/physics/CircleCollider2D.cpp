/*
 * Answers point and segment queries in world space, working out the centre and radius from the
 * transform at each call.
 */
#include "platform/physics/CircleCollider2D.h"

#include "platform/GameObject.h"

#include <cmath>

namespace platform {

Vec2 CircleCollider2D::worldCenter() const {
    return transform().transformPoint(Vec3(offset)).xy();
}

float CircleCollider2D::worldRadius() const {
    Vec3 s = transform().lossyScale();
    return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool CircleCollider2D::OverlapPoint(Vec2 world) const {
    float r = worldRadius();
    return (world - worldCenter()).sqrLength() <= r * r;
}

std::optional<Collider2D::Hit> CircleCollider2D::intersect(Vec2 a, Vec2 b) const {
    const Vec2 c = worldCenter();
    const float r = worldRadius();
    if (OverlapPoint(a)) return Hit{0, a, (a - b).normalized()};
    const Vec2 d = b - a, f = a - c;
    const float A = d.sqrLength();
    if (A == 0) return std::nullopt;
    const float B = 2 * Vec2::dot(f, d), C = f.sqrLength() - r * r;
    const float disc = B * B - 4 * A * C;
    if (disc < 0) return std::nullopt;
    // The smaller root is where the segment enters; starts inside have already returned. From (-3,
    // 0) to (1, 0) against a unit circle at the origin, A = 16, B = -24, C = 8, so t = (24 - 8) /
    // 32 = 0.5.
    const float t = (-B - std::sqrt(disc)) / (2 * A);
    if (t < 0 || t > 1) return std::nullopt;
    const Vec2 p = a + d * t;
    return Hit{t, p, (p - c).normalized()};
}

} // namespace platform
