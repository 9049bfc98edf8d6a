#include "platform/backends/sdl/SdlSpriteCache.h"

#include "platform/Log.h"
#include "platform/Resources.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace platform {

namespace {
constexpr size_t kKeepTextures = 400;
constexpr long kIdleFrames = 120;
// A full-screen background is opaque; drawing it without blending is much cheaper in software.
bool isSurfaceOpaque(SDL_Surface* s) {
    if (!s->format->Amask) return true;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    bool opaque = true;
    for (int y = 0; y < rgba->h && opaque; ++y) {
        const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + size_t(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            if (row[x * 4 + 3] != 255) {
                opaque = false;
                break;
            }
    }
    SDL_FreeSurface(rgba);
    return opaque;
}
} // namespace

bool SdlSpriteCache::isOpaque(SDL_Texture* texture) const {
    auto it = mOpaque.find(texture);
    return it != mOpaque.end() && it->second;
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

SDL_Texture* SdlSpriteCache::get(const std::string& path, int width, int height) {
    const Source* s = source(path);
    if (!s) return nullptr;
    int w = s->svg ? sizeStep(width) : 0, h = s->svg ? sizeStep(height) : 0;
    std::string key = path + '@' + std::to_string(w) + 'x' + std::to_string(h);
    if (auto it = mTextures.find(key); it != mTextures.end()) {
        it->second.lastUsed = mFrame;
        return it->second.texture;
    }
    SDL_Surface* surface = decode(*s, w, h);
    if (!surface) return nullptr;
    bool opaque = isSurfaceOpaque(surface);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(mRenderer, surface);
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    mTextures[key] = {texture, mFrame, opaque};
    mOpaque[texture] = opaque;
    return texture;
}

void SdlSpriteCache::endFrame() {
    ++mFrame;
    if (mTextures.size() <= kKeepTextures) return;
    for (auto it = mTextures.begin(); it != mTextures.end();) {
        if (mFrame - it->second.lastUsed > kIdleFrames) {
            mOpaque.erase(it->second.texture);
            SDL_DestroyTexture(it->second.texture);
            it = mTextures.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace platform
