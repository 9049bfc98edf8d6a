/*
 * Rasterises SVGs on threads of their own, one job per picture that resolves to an SVG with a
 * positive size. The constructor starts the jobs, take hands over each result once, and the
 * destructor waits for and frees what was left.
 */
#include "platform/backends/sdl/SdlSpriteWarmup.h"

#include "platform/Resources.h"

#include <SDL_image.h>

#include <fstream>
#include <iterator>

namespace platform {

namespace {
// Runs on a worker thread, so it uses no renderer. The bytes are read in place and must outlive
// the SDL_RWops.
TextureReady rasterise(const std::string& file, int width, int height) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return {};
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return surface ? textureReady(surface) : TextureReady{};
}
} // namespace

SdlSpriteWarmup::SdlSpriteWarmup(const std::vector<Picture>& pictures) {
    for (const Picture& p : pictures) {
        // Only SVGs: they are what costs; a picture that is missing is logged when it is drawn.
        auto file = Resources::locate(p.sprite, {".svg", ".png"});
        if (!file || file->extension() != ".svg" || p.width <= 0 || p.height <= 0) continue;
        mJobs.push_back({p, std::async(std::launch::async, rasterise, file->string(), p.width, p.height)});
    }
}

SdlSpriteWarmup::~SdlSpriteWarmup() {
    for (Job& job : mJobs)
        if (job.ready.valid()) SDL_FreeSurface(job.ready.get().surface);
}

TextureReady SdlSpriteWarmup::take(const std::string& sprite, int width, int height) {
    // get() empties the future, so valid() skips a job already taken and its surface has one
    // owner.
    for (Job& job : mJobs)
        if (job.ready.valid() && job.picture.sprite == sprite && job.picture.width == width &&
            job.picture.height == height)
            return job.ready.get();
    return {};
}

} // namespace platform
