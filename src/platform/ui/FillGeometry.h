#pragma once
#include "platform/Math.h"
#include "platform/ui/Image.h"

#include <vector>

namespace platform {

// The visible part of an image as triangles in the unit square (0, 0 lower-left, 1, 1 upper-right),
// which the renderer maps onto the image's rectangle and its texture alike.
class FillGeometry {
public:
    // Three points per triangle; empty when nothing shows.
    static std::vector<Vec2> triangles(const Image& image);
    static std::vector<Vec2> triangles(Image::Type type, Image::FillMethod method, int origin, bool clockwise,
                                       float amount);
};

} // namespace platform
