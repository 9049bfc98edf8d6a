/*
 * Maps a screen point to world space, then into a rectangle's local space, then tests it there,
 * each function building on the one before. When no camera can be found the mapping fails, the
 * output stays unwritten and the point counts as outside.
 */
#include "platform/ui/RectUtility.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"

namespace platform {

bool RectUtility::ScreenPointToWorldPoint(const Transform& rect, Vec2 screen, const Camera* cam,
                                          Vec3& world) {
    // The outermost canvas sets the scale, even for objects in a nested one.
    if (Canvas* canvas = Canvas::rootOf(rect.gameObject())) {
        Vec2 c = Canvas::screenToCanvas(screen, canvas->referenceSize);
        world = canvas->transform().transformPoint({c.x, c.y, 0});
        return true;
    }
    if (!cam) cam = Camera::main();
    if (!cam) return false;
    world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    // Puts the point at the object's own depth, whatever z the camera returned.
    world.z = rect.position().z;
    return true;
}

bool RectUtility::ScreenPointToLocalPointInRectangle(const Transform& rect, Vec2 screen, const Camera* cam,
                                                     Vec2& local) {
    Vec3 world;
    if (!ScreenPointToWorldPoint(rect, screen, cam, world)) return false;
    local = rect.inverseTransformPoint(world).xy();
    return true;
}

bool RectUtility::RectangleContainsScreenPoint(const Transform& rect, Vec2 screen, const Camera* cam) {
    Vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, cam, local) && rect.localRect().contains(local);
}

} // namespace platform
