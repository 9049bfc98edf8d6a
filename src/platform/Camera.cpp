/*
 * Keeps the engine's list of enabled cameras and converts points between world, viewport (0 to 1
 * across the view) and screen. The conversions assume an unrotated orthographic view, whose half
 * height comes from the canvas or from orthographicSize.
 */
#include "platform/Camera.h"

#include "platform/EngineContext.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace platform {

const std::vector<Camera*>& Camera::allCameras() {
    return EngineContext::current().cameras;
}

// The first enabled camera with the tag wins; otherwise the first that does not match the canvas,
// or null.
Camera* Camera::main() {
    Camera* fallback = nullptr;
    for (Camera* c : allCameras()) {
        if (c->gameObject()->tag == "MainCamera") return c;
        if (!fallback && !c->matchCanvas) fallback = c;
    }
    return fallback;
}

void Camera::OnEnable() {
    auto& cameras = EngineContext::current().cameras;
    // The check keeps a camera from being listed twice.
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(EngineContext::current().cameras, this);
}

float Camera::halfHeight() const {
    return matchCanvas ? Canvas::canvasSize().y / 2 : orthographicSize;
}

float Camera::aspect() const {
    Vec2 s = Input::screenSize();
    return s.y > 0 ? s.x / s.y : 1;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec3 eye = transform().position();
    float h = halfHeight(), w = h * aspect();
    // A view without height would divide by zero, so the point is reported at the centre.
    if (h == 0) return {0.5f, 0.5f, world.z - eye.z};
    // With half height 5 and aspect 2, the half width is 10, so a point 5 units right of the eye
    // gives 5 / 20 + 0.5 = 0.75.
    return {(world.x - eye.x) / (2 * w) + 0.5f, (world.y - eye.y) / (2 * h) + 0.5f, world.z - eye.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    Vec3 eye = transform().position();
    float h = halfHeight(), w = h * aspect();
    return {eye.x + (v.x - 0.5f) * 2 * w, eye.y + (v.y - 0.5f) * 2 * h, eye.z + v.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
    Vec2 size = Input::screenSize();
    return {size.x > 0 ? s.x / size.x : 0, size.y > 0 ? s.y / size.y : 0, s.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
    Vec2 size = Input::screenSize();
    return {v.x * size.x, v.y * size.y, v.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

} // namespace platform
