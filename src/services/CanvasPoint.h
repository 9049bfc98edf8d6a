#pragma once
#include "platform/Math.h"

namespace platform {
class GameObject;
}

namespace canvas_point {

// A world point as seen by the main camera, in canvas units centred on the canvas that holds `onCanvas`
// (viewport × canvas size − half the canvas size). Without a camera the world point is taken as is.
platform::Vec2 worldToCanvas(platform::Vec3 world, const platform::GameObject* onCanvas);

} // namespace canvas_point
