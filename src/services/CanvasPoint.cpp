/*
 * Converts a world position into canvas coordinates, by way of the screen and the viewport.
 */
#include "services/CanvasPoint.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"

namespace canvas_point {

platform::Vec2 worldToCanvas(platform::Vec3 world, const platform::GameObject* onCanvas) {
    const platform::Camera* cam = platform::Camera::main();
    if (!cam) return world.xy();
    platform::Vec3 viewport = cam->ScreenToViewportPoint(cam->WorldToScreenPoint(world));
    const platform::Canvas* canvas = onCanvas ? platform::Canvas::of(*onCanvas) : nullptr;
    platform::Vec2 size = canvas ? canvas->size() : platform::Canvas::canvasSize();
    // Moves the origin from the corner to the centre: viewport x 0.75 on a canvas 800 wide gives
    // 600 - 400 = 200.
    return {viewport.x * size.x - size.x * 0.5f, viewport.y * size.y - size.y * 0.5f};
}

} // namespace canvas_point
