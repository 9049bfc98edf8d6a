#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

#include <vector>

namespace platform {

// An orthographic camera looking down -z at the world. `orthographicSize` is half the view height in
// world units; the width follows the screen's aspect. Screen points are viewport pixels with the origin
// at the lower-left corner; viewport points run 0..1. A camera with `matchCanvas` set sizes its view to
// the canvas, so its world units are canvas units (the play canvas' camera for screen-point tests).
class Camera : public Component {
public:
    PLATFORM_CLONEABLE(Camera)

    float orthographicSize = 5;
    Color backgroundColor = Color::rgb255(0xbf, 0xe6, 0xf2);
    bool matchCanvas = false;

    // The camera tagged "MainCamera", else the first enabled world camera; null when there is none.
    static Camera* main();
    // The enabled cameras of the current engine.
    static const std::vector<Camera*>& allCameras();

    // Half the view height in world units (the canvas' half height for a canvas camera).
    float halfHeight() const;
    float aspect() const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace platform
