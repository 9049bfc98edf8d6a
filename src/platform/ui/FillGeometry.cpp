#include "platform/ui/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

void quad(std::vector<Vec2>& out, float x0, float y0, float x1, float y1) {
    out.insert(out.end(), {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}});
}

// Where a ray from the centre at `degrees` leaves the unit square.
Vec2 edgePoint(float degrees) {
    float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    float k = 0.5f / std::max(std::fabs(c), std::fabs(s));
    // The corners and the sides' middles exactly, so that the quarters they bound are exact rectangles.
    auto snap = [](float v) {
        for (float exact : {0.f, 0.5f, 1.f})
            if (std::fabs(v - exact) < 1e-5f) return exact;
        return v;
    };
    return {snap(0.5f + c * k), snap(0.5f + s * k)};
}

void radial(std::vector<Vec2>& out, int origin, bool clockwise, float amount) {
    // Origins: bottom, right, top, left.
    static constexpr float kStart[4] = {-90, 0, 90, 180};
    float start = kStart[((origin % 4) + 4) % 4];
    float sweep = amount * 360 * (clockwise ? -1.f : 1.f);
    std::vector<float> angles{start};
    // The square's corners inside the sweep keep the slice's edge straight along the sides; the sides'
    // middles split it into quarters, so that each whole quarter is one upright rectangle.
    for (int k = -8; k <= 8; ++k)
        for (float split : {45 + 90.f * k, 90.f * k}) {
            float t = (split - start) / sweep;
            if (t > 1e-4f && t < 1 - 1e-4f) angles.push_back(split);
        }
    angles.push_back(start + sweep);
    std::sort(angles.begin() + 1, angles.end() - 1,
              [&](float a, float b) { return clockwise ? a > b : a < b; });
    const Vec2 centre{0.5f, 0.5f};
    for (size_t i = 0; i + 1 < angles.size(); ++i)
        out.insert(out.end(), {centre, edgePoint(angles[i]), edgePoint(angles[i + 1])});
}

} // namespace

std::vector<Vec2> FillGeometry::triangles(const Image& image) {
    return triangles(image.type, image.fillMethod, image.fillOrigin, image.fillClockwise, image.fillAmount);
}

std::vector<Vec2> FillGeometry::triangles(Image::Type type, Image::FillMethod method, int origin,
                                          bool clockwise, float amount) {
    std::vector<Vec2> out;
    if (type == Image::Type::Simple) {
        quad(out, 0, 0, 1, 1);
        return out;
    }
    amount = std::clamp(amount, 0.f, 1.f);
    // This also keeps the sweep in radial() from being zero, which it divides by.
    if (amount <= 0) return out;
    switch (method) {
    case Image::FillMethod::Horizontal:
        if (origin == 1)
            quad(out, 1 - amount, 0, 1, 1);
        else
            quad(out, 0, 0, amount, 1);
        break;
    case Image::FillMethod::Vertical:
        if (origin == 1)
            quad(out, 0, 1 - amount, 1, 1);
        else
            quad(out, 0, 0, 1, amount);
        break;
    case Image::FillMethod::Radial360:
        // A full turn covers the whole square, so two triangles do the job of the fan.
        if (amount >= 1)
            quad(out, 0, 0, 1, 1);
        else
            radial(out, origin, clockwise, amount);
        break;
    }
    return out;
}

} // namespace platform
