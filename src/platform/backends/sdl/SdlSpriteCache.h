#pragma once
#include "platform/Math.h"
#include "platform/backends/sdl/SdlSpriteWarmup.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

// Sprite textures by resource path. SVGs are rasterised at the size they take on screen, to the pixel,
// so a picture at rest is sharp and blits unscaled; PNGs are loaded once. A sprite whose size keeps
// changing (a monster that breathes, a button that pulses) would rasterise anew every frame: once it has
// taken several sizes in a short while it is rasterised on a coarser grid of sizes instead (a few percent
// apart, rounded up) and drawn scaled to the nearest pixel, until it rests again. One that grows or shrinks
// by more than a step a frame (a bubble popping up) is drawn from a bigger texture already held, when there
// is one, rather than rasterised at every size it passes through. No picture is rasterised with more pixels
// than a bound the screen sets (four screens): one drawn bigger than that (a popup zoomed far out) shows
// only a part of itself, and is drawn scaled up from the bound. Textures live within a byte budget,
// the least recently drawn going first. A sprite that cannot be found or read is logged once and then skipped
// quietly.
class SdlSpriteCache {
public:
    explicit SdlSpriteCache(SDL_Renderer* renderer) : mRenderer(renderer) {}
    ~SdlSpriteCache();
    SdlSpriteCache(const SdlSpriteCache&) = delete;
    SdlSpriteCache& operator=(const SdlSpriteCache&) = delete;

    // A texture for the sprite drawn about `width` x `height` pixels; null when it is missing.
    SDL_Texture* get(const std::string& path, int width, int height);
    // The sprites drawn one over the other in one texture, all about `width` x `height` pixels (pictures of
    // one size stacked: a monster's arms, eyes and mouth); null when one is missing or is not an SVG.
    SDL_Texture* getStack(const std::vector<std::string>& paths, int width, int height);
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
    // Lets go of the least recently drawn textures while they are over the budget.
    void endFrame();
    size_t textureCount() const { return mTextures.size(); }
    size_t textureBytes() const { return mBytes; }
    void setByteBudget(size_t bytes) { mBudget = bytes; }
    // The most pixels an SVG is rasterised with from now on (no side is ever longer than 4096 either).
    void setMostPixels(long pixels) { mMostPixels = std::max(1L, pixels); }

    // The pixel size an SVG is rasterised at for a wanted size: whole pixels at rest; on the coarser grid
    // while its size keeps changing (`moving`), never smaller than wanted.
    static int sizeStep(int pixels, bool moving = false);
    // A sprite asked for at this many new sizes within kMovingFrames frames is moving.
    static constexpr int kMovingSizes = 3;
    static constexpr long kMovingFrames = 30;
    static constexpr size_t kDefaultBudget = size_t(32) << 20;
    static constexpr int kLongestSide = 4096;

private:
    struct Source {
        std::vector<char> bytes;
        bool svg = false;
        Vec2 natural{};
    };
    struct Entry {
        SDL_Texture* texture = nullptr;
        long lastUsed = 0;
        size_t bytes = 0;
        SDL_Point size{}; // the size it was made for, as in its key
    };
    // How the size a sprite is asked for has been changing: the frames of its last few changes.
    struct Resizes {
        int width = 0, height = 0;
        long lastAsked = 0;
        long frames[kMovingSizes] = {};
        int count = 0;
        bool fast = false; // the last change was more than a step of the grid
        bool moving(long now) const;
        void asked(int w, int h, long now);
    };
    const Source* source(const std::string& path);
    // The smallest texture held of the sprite that is at least `w` x `h`, at most four times it, of the same
    // shape; the end of mTextures when none.
    std::unordered_map<std::string, Entry>::iterator heldAbove(const std::string& path, int w, int h);
    void forget(std::unordered_map<std::string, Entry>::iterator it);
    // The texture of `name` (a path, or the paths of a stack) about `width` x `height`: held, or made from
    // what `make` rasterises at the size it is given.
    SDL_Texture* obtain(const std::string& name, int width, int height, bool svg,
                        const std::function<TextureReady(int, int)>& make);
    SDL_Surface* decode(const Source& s, int width, int height) const;

    SDL_Renderer* mRenderer;
    std::map<std::string, std::optional<Source>> mSources;
    std::unordered_map<std::string, Entry> mTextures;
    std::unordered_map<SDL_Texture*, SDL_Rect> mCores;
    std::unordered_map<std::string, Resizes> mResizes;
    std::unordered_map<std::string, std::vector<SDL_Point>> mHeldSizes; // by path
    size_t mBytes = 0;
    size_t mBudget = kDefaultBudget;
    long mMostPixels = long(kLongestSide) * kLongestSide;
    std::unique_ptr<SdlSpriteWarmup> mWarmup;
    long mFrame = 0;
};

} // namespace platform
