#pragma once
#include "platform/Math.h"

namespace platform {

class Camera;
class Transform;

// Screen points against widget rectangles. For an object under a canvas the canvas mapping is used and
// the camera is not needed; for a world object the camera (the main camera when null) is.
class RectUtility {
public:
    static bool RectangleContainsScreenPoint(const Transform& rect, Vec2 screen, const Camera* cam = nullptr);
    // The screen point in the rectangle's own space (pivot at 0, 0); false when it cannot be mapped.
    static bool ScreenPointToLocalPointInRectangle(const Transform& rect, Vec2 screen, const Camera* cam,
                                                   Vec2& local);
    // The world point under a screen point, in the space the object lives in (canvas or camera world).
    static bool ScreenPointToWorldPoint(const Transform& rect, Vec2 screen, const Camera* cam, Vec3& world);
};

} // namespace platform
