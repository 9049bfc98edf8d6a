#pragma once
#include "platform/backends/sdl/SdlSurfaces.h"

#include <SDL.h>

#include <future>
#include <string>
#include <vector>

namespace platform {

// Pictures the first frame is known to show, rasterised on worker threads while the window and its
// renderer are still being made, so that the first frame does not wait for them. The sprite cache takes
// each one when it is first drawn at that size; a picture drawn at another size is rasterised as ever.
class SdlSpriteWarmup {
public:
    struct Picture {
        std::string sprite;
        int width = 0, height = 0; // pixels
    };
    explicit SdlSpriteWarmup(const std::vector<Picture>& pictures);
    ~SdlSpriteWarmup();
    SdlSpriteWarmup(const SdlSpriteWarmup&) = delete;
    SdlSpriteWarmup& operator=(const SdlSpriteWarmup&) = delete;

    // The picture rasterised at exactly this size, waiting for it if need be; the caller frees its
    // surface. None when it was not asked for (or already taken, or could not be read).
    TextureReady take(const std::string& sprite, int width, int height);

private:
    struct Job {
        Picture picture;
        std::future<TextureReady> ready;
    };
    std::vector<Job> mJobs;
};

} // namespace platform
