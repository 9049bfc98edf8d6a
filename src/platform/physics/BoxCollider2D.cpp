/*
 * Tests points against a rectangle in the object's own space and hands segment tests to the
 * polygon outline code, passing the four corners.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/GameObject.h"
#include "platform/physics/PolygonCollider2D.h"

#include <cmath>

namespace platform {

std::vector<Vec2> BoxCollider2D::corners() const {
    const float hx = size.x / 2, hy = size.y / 2;
    return {offset + Vec2{-hx, -hy}, offset + Vec2{hx, -hy}, offset + Vec2{hx, hy}, offset + Vec2{-hx, hy}};
}

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
    // Undoing the transform first lets a turned or scaled box be tested as an upright one.
    Vec2 p = transform().inverseTransformPoint(Vec3(world)).xy() - offset;
    return std::fabs(p.x) <= size.x / 2 && std::fabs(p.y) <= size.y / 2;
}

std::optional<Collider2D::Hit> BoxCollider2D::intersect(Vec2 a, Vec2 b) const {
    return PolygonCollider2D::intersectOutline(*this, corners(), a, b);
}

} // namespace platform
