#pragma once
#include "platform/Math.h"

#include <SDL.h>

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

// Sprite textures by resource path. SVGs are rasterised at the size they take on screen (in steps, so a
// growing sprite does not rasterise every frame); PNGs are loaded once. A sprite that cannot be found or
// read is logged once and then skipped quietly.
class SdlSpriteCache {
public:
    explicit SdlSpriteCache(SDL_Renderer* renderer) : mRenderer(renderer) {}
    ~SdlSpriteCache();
    SdlSpriteCache(const SdlSpriteCache&) = delete;
    SdlSpriteCache& operator=(const SdlSpriteCache&) = delete;

    // A texture for the sprite drawn about `width` x `height` pixels; null when it is missing.
    SDL_Texture* get(const std::string& path, int width, int height);
    // The sprite's own size in pixels (the SVG's declared size); null when it is missing.
    std::optional<Vec2> naturalSize(const std::string& path);
    // Lets go of textures not drawn for a while once there are many.
    void endFrame();
    size_t textureCount() const { return mTextures.size(); }

    // Rounds a pixel size up to the step SVGs are rasterised at.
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
    long mFrame = 0;
};

} // namespace platform
