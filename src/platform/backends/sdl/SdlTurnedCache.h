#pragma once
#include "platform/backends/sdl/SdlSpriteCache.h"

#include <SDL.h>

#include <string>
#include <unordered_map>

namespace platform {

// Square sprites turned in fixed angle steps at a pixel size, so a spinning particle is drawn as a plain
// upright copy: the software renderer copies fast but draws textured triangles slowly. Textures are made
// on demand within a pixel budget per frame and a memory bound; past either the caller draws the old way.
class SdlTurnedCache {
public:
    static constexpr int kSteps = 32;    // turns per circle: 11.25 degrees apart
    static constexpr int kMaxSide = 128; // bigger sprites are few and cost too much memory turned
    SdlTurnedCache(SDL_Renderer* renderer, SdlSpriteCache& sprites)
        : mRenderer(renderer), mSprites(sprites) {}
    ~SdlTurnedCache();
    SdlTurnedCache(const SdlTurnedCache&) = delete;
    SdlTurnedCache& operator=(const SdlTurnedCache&) = delete;

    struct Turned {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        float left = 0, top = 0; // the texture's top-left corner from the sprite's centre, y down
    };
    // The sprite (a plain white square when `path` is empty) `pixels` wide, turned `degrees`
    // counterclockwise on the screen. Null when missing, too big, or over this frame's budget.
    Turned get(const std::string& path, int pixels, float degrees);
    void endFrame();
    size_t textureCount() const { return mTurned.size(); }

    // The side a wanted side is drawn at: exact to 64 pixels, then within 1 %.
    static int sideStep(int pixels);
    static int angleStep(float degrees);

private:
    static constexpr long kPixelsPerFrame = 256 * 1024; // new turned pixels a frame may make
    struct Upright {
        SDL_Surface* surface = nullptr; // RGBA32, side x side; null when the sprite is missing
        size_t bytes = 0;
        long lastUsed = 0;
    };
    struct Entry {
        Turned turned;
        size_t bytes = 0;
        long lastUsed = 0;
    };
    SDL_Surface* upright(const std::string& path, int side);
    void evict(long idleFrames);

    SDL_Renderer* mRenderer;
    SdlSpriteCache& mSprites;
    std::unordered_map<std::string, Upright> mUpright;
    std::unordered_map<std::string, Entry> mTurned;
    size_t mBytes = 0;              // held by both maps
    long mBudget = kPixelsPerFrame; // pixels still to turn this frame
    long mFrame = 0;
};

} // namespace platform
