#pragma once

#include "platform/backends/sdl/SdlBackend.h"
#include "platform/ui/Canvas.h"

#include <cstdlib>
#include <string>

namespace testing_support {

// A headless world's scene drawn offscreen at 1280 x 800, as the child would see it.
// ALIFBA_TEST_PICTURES=dir keeps every picture as a PNG named after `name`, to look at.
class ScenePictures {
public:
    explicit ScenePictures(std::string name) : mName(std::move(name)) {}

    platform::SdlBackend sdl{platform::SdlBackend::Options{platform::SdlBackend::Mode::Offscreen, 1280, 800}};

    platform::SdlBackend::Pixels take(platform::Scene& scene) {
        sdl.render(scene);
        if (const char* dir = std::getenv("ALIFBA_TEST_PICTURES"))
            sdl.savePng(std::string(dir) + "/" + mName + "-" + std::to_string(++mShots) + ".png");
        return sdl.capture();
    }

    // Pixels that differ between two pictures inside a canvas rectangle around `centre`.
    static int changed(const platform::SdlBackend::Pixels& a, const platform::SdlBackend::Pixels& b,
                       platform::Vec2 centre, platform::Vec2 size) {
        const platform::Vec2 s = platform::Canvas::canvasToScreen(centre);
        int n = 0;
        for (int y = int(s.y - size.y / 2); y < int(s.y + size.y / 2); ++y)
            for (int x = int(s.x - size.x / 2); x < int(s.x + size.x / 2); ++x) {
                const platform::Color p = a.at(x, y), q = b.at(x, y);
                n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.05f;
            }
        return n;
    }

private:
    std::string mName;
    int mShots = 0;
};

} // namespace testing_support
