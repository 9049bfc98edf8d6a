#pragma once
#include "platform/backends/sdl/SdlFonts.h"
#include "platform/ui/Label.h"

#include <SDL.h>

#include <string>
#include <unordered_map>

namespace platform {

// Lays out and rasterises labels into textures, cached by everything that changes the picture. Runs are
// split by script: Arabic goes to the Arabic face, shaped by HarfBuzz right to left; the rest to the
// Latin face. A line whose first strong letter is Arabic runs right to left, its pieces placed from the
// right. The label's own alpha, tint and canvas-group alpha are left to the draw, so fades cost nothing.
class SdlTextCache {
public:
    explicit SdlTextCache(SDL_Renderer* renderer) : mRenderer(renderer) {}
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    struct Text {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0; // pixels of the laid-out block
        SDL_Rect ink{};            // the part of the block the texture holds (the rest is clear), y down
    };
    // `scale` is screen pixels per canvas unit; `boxWidth` is the rectangle's width in pixels.
    Text get(const Label& label, float scale, float boxWidth);
    void endFrame();

private:
    SDL_Surface* render(const Label& label, float scale, float boxWidth);
    struct Entry {
        Text text;
        long lastUsed = 0;
    };
    SDL_Renderer* mRenderer;
    SdlFonts mFonts;
    std::unordered_map<std::string, Entry> mCache;
    long mFrame = 0;
};

} // namespace platform
