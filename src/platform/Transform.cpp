/*
 * Combines an object's local position, z angle and scale with those of its ancestors to move
 * points between local and world space. Nothing is cached: world queries walk the parent chain
 * again, so a changed ancestor shows in the next call. position() and setPosition() work in the
 * parent's space.
 */
#include "platform/Transform.h"

#include "platform/GameObject.h"

#include <cmath>

namespace platform {

namespace {
Vec2 rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
} // namespace

float Transform::worldRotationZ() const {
    float z = localEulerAngles.z;
    for (GameObject* p = mOwner->parent(); p; p = p->parent())
        z += p->transform.localEulerAngles.z;
    return z;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale;
    for (GameObject* p = mOwner->parent(); p; p = p->parent())
        s = Vec3::scale(s, p->transform.localScale);
    return s;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    Vec3 p = local;
    for (const GameObject* o = mOwner; o; o = o->parent()) {
        const Transform& t = o->transform;
        // Scale first, then rotation, then translation. With scale 2, angle 90 and position (5,
        // 0), the point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
        Vec2 xy = rotate({p.x * t.localScale.x, p.y * t.localScale.y}, t.localEulerAngles.z);
        p = Vec3{xy.x, xy.y, p.z * t.localScale.z} + t.localPosition;
    }
    return p;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    Vec3 parentSpace = world;
    // Recursing first undoes the outermost ancestor before the inner ones.
    if (GameObject* parent = mOwner->parent()) parentSpace = parent->transform.inverseTransformPoint(world);
    Vec3 d = parentSpace - localPosition;
    Vec2 xy = rotate({d.x, d.y}, -localEulerAngles.z);
    // A zero scale has no inverse, so that axis yields 0 instead of infinity or NaN.
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.f; };
    return {safeDiv(xy.x, localScale.x), safeDiv(xy.y, localScale.y), safeDiv(d.z, localScale.z)};
}

Vec3 Transform::position() const {
    GameObject* parent = mOwner->parent();
    return parent ? parent->transform.transformPoint(localPosition) : localPosition;
}

void Transform::setPosition(Vec3 world) {
    GameObject* parent = mOwner->parent();
    localPosition = parent ? parent->transform.inverseTransformPoint(world) : world;
}

} // namespace platform
