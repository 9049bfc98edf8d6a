#pragma once
#include "platform/Math.h"
#include "platform/backends/sdl/SdlSpriteWarmup.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

// Sprite textures by resource path. SVGs are rasterised at the size they take on screen, to the pixel
// (a sprite that is scaled in rasterises once per size; idle sizes are let go); PNGs are loaded once. A
// sprite that cannot be found or read is logged once and then skipped quietly.
class SdlSpriteCache {
public:
    explicit SdlSpriteCache(SDL_Renderer* renderer) : mRenderer(renderer) {}
    ~SdlSpriteCache();
    SdlSpriteCache(const SdlSpriteCache&) = delete;
    SdlSpriteCache& operator=(const SdlSpriteCache&) = delete;

    // A texture for the sprite drawn about `width` x `height` pixels; null when it is missing.
    SDL_Texture* get(const std::string& path, int width, int height);
    // The largest rectangle of a texture from this cache with no transparent pixel, drawn without blending
    // (the whole texture when it is opaque; empty when unknown).
    SDL_Rect opaqueCore(SDL_Texture* texture) const;
    bool isOpaque(SDL_Texture* texture) const;
    // The sprite's own size in pixels (the SVG's declared size); null when it is missing.
    std::optional<Vec2> naturalSize(const std::string& path);
    // The sprite as a new surface the caller frees: an SVG at the size given, a PNG at its own size.
    SDL_Surface* rasterise(const std::string& path, int width, int height);
    // Pictures being rasterised ahead of their first draw; let go of once the first frames are past.
    void warmUp(std::unique_ptr<SdlSpriteWarmup> warmup) { mWarmup = std::move(warmup); }
    // Lets go of textures not drawn for a while once there are many.
    void endFrame();
    size_t textureCount() const { return mTextures.size(); }

    // The pixel size an SVG is rasterised at for a wanted size.
    static int sizeStep(int pixels);

private:
    struct Source {
        std::vector<char> bytes;
        bool svg = false;
        Vec2 natural{};
    };
    struct Entry {
        SDL_Texture* texture = nullptr;
        long lastUsed = 0;
    };
    const Source* source(const std::string& path);
    SDL_Surface* decode(const Source& s, int width, int height) const;

    SDL_Renderer* mRenderer;
    std::map<std::string, std::optional<Source>> mSources;
    std::unordered_map<std::string, Entry> mTextures;
    std::unordered_map<SDL_Texture*, SDL_Rect> mCores;
    std::unique_ptr<SdlSpriteWarmup> mWarmup;
    long mFrame = 0;
};

} // namespace platform
