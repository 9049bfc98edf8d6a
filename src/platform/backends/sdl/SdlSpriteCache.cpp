#include "platform/backends/sdl/SdlSpriteCache.h"

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/backends/sdl/SdlSurfaces.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace platform {

namespace {
constexpr size_t kKeepTextures = 400;
constexpr long kIdleFrames = 120;
} // namespace

SDL_Rect SdlSpriteCache::opaqueCore(SDL_Texture* texture) const {
    auto it = mCores.find(texture);
    return it != mCores.end() ? it->second : SDL_Rect{};
}

bool SdlSpriteCache::isOpaque(SDL_Texture* texture) const {
    SDL_Rect core = opaqueCore(texture);
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return core.w == w && core.h == h && w > 0;
}

SdlSpriteCache::~SdlSpriteCache() {
    for (auto& [key, e] : mTextures)
        SDL_DestroyTexture(e.texture);
}

int SdlSpriteCache::sizeStep(int pixels) {
    // Whole pixels: an SVG drawn at its own size is sharp and blits unscaled, the cheapest draw there is.
    return std::clamp(pixels, 1, 4096);
}

const SdlSpriteCache::Source* SdlSpriteCache::source(const std::string& path) {
    auto it = mSources.find(path);
    if (it != mSources.end()) return it->second ? &*it->second : nullptr;
    std::optional<Source> loaded;
    if (auto file = Resources::locate(path, {".svg", ".png"})) {
        std::ifstream in(*file, std::ios::binary);
        Source s;
        s.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        s.svg = file->extension() == ".svg";
        if (SDL_Surface* natural = decode(s, 0, 0)) {
            s.natural = {float(natural->w), float(natural->h)};
            SDL_FreeSurface(natural);
            loaded = std::move(s);
        } else {
            Log::error("Sprite cannot be read - '" + path + "': " + IMG_GetError());
        }
    } else if (Resources::isSafePath(path)) {
        Log::error("Sprite is missing - '" + path + "'");
    }
    auto& slot = mSources[path] = std::move(loaded);
    return slot ? &*slot : nullptr;
}

SDL_Surface* SdlSpriteCache::decode(const Source& s, int width, int height) const {
    SDL_RWops* rw = SDL_RWFromConstMem(s.bytes.data(), int(s.bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = s.svg ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    return surface;
}

std::optional<Vec2> SdlSpriteCache::naturalSize(const std::string& path) {
    const Source* s = source(path);
    if (!s) return std::nullopt;
    return s->natural;
}

SDL_Surface* SdlSpriteCache::rasterise(const std::string& path, int width, int height) {
    const Source* s = source(path);
    if (!s) return nullptr;
    return s->svg ? decode(*s, sizeStep(width), sizeStep(height)) : decode(*s, 0, 0);
}

SDL_Texture* SdlSpriteCache::get(const std::string& path, int width, int height) {
    const Source* s = source(path);
    if (!s) return nullptr;
    int w = s->svg ? sizeStep(width) : 0, h = s->svg ? sizeStep(height) : 0;
    std::string key = path + '@' + std::to_string(w) + 'x' + std::to_string(h);
    if (auto it = mTextures.find(key); it != mTextures.end()) {
        it->second.lastUsed = mFrame;
        return it->second.texture;
    }
    SDL_Surface* decoded = decode(*s, w, h);
    if (!decoded) return nullptr;
    // In the layout of a framebuffer: the software renderer then copies rows, or blends on its fast path,
    // instead of shuffling every pixel's bytes.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    if (!surface) return nullptr;
    // A full-screen background is opaque, a stone mostly so: blending only where there is alpha is much
    // cheaper in software. Opaque ones lose their alpha channel, so a copy is a plain row copy.
    SDL_Rect core = platform::opaqueCore(surface);
    if (core.w == surface->w && core.h == surface->h)
        if (SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB888, 0)) {
            SDL_FreeSurface(surface);
            surface = rgb;
        }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(mRenderer, surface);
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    mTextures[key] = {texture, mFrame};
    mCores[texture] = core;
    return texture;
}

void SdlSpriteCache::endFrame() {
    ++mFrame;
    if (mTextures.size() <= kKeepTextures) return;
    for (auto it = mTextures.begin(); it != mTextures.end();) {
        if (mFrame - it->second.lastUsed > kIdleFrames) {
            mCores.erase(it->second.texture);
            SDL_DestroyTexture(it->second.texture);
            it = mTextures.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace platform
