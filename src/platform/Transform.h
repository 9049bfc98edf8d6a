#pragma once
#include "platform/Math.h"

namespace platform {

class GameObject;

// Where an object sits relative to its parent. Widgets also carry a rectangle size (canvas units) and a
// pivot; rotation composes about z only, which is all a flat two-dimensional scene needs.
class Transform {
public:
    explicit Transform(GameObject& owner) : mOwner(&owner) {}

    Vec3 localPosition{};
    Vec3 localEulerAngles{}; // degrees
    Vec3 localScale = Vec3::one();
    Vec2 size{100, 100};    // width and height of the widget rectangle
    Vec2 pivot{0.5f, 0.5f}; // 0..1 inside the rectangle

    Vec3 position() const;
    void setPosition(Vec3 world);
    float worldRotationZ() const;
    Vec3 lossyScale() const;
    // From this object's space to the world (the parent chain applied) and back.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    // The widget rectangle in this object's own space (x, y is the lower-left corner).
    Rect localRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }

    GameObject& gameObject() const { return *mOwner; }
    void rebind(GameObject& owner) { mOwner = &owner; }

private:
    GameObject* mOwner;
};

} // namespace platform
