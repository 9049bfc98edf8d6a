/*
 * Makes and keeps turned copies of square sprites as textures. A request is snapped to a size and
 * an angle step and looked up; on a miss the upright raster is fetched or built, turned in
 * software, trimmed to its ink and uploaded. Both maps stamp entries with the frame counter and
 * share one byte count; ending a frame refills the pixel budget and may let idle entries go.
 */
#include "platform/backends/sdl/SdlTurnedCache.h"

#include "platform/Math.h"
#include "platform/backends/sdl/SdlSurfaces.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace platform {

namespace {
constexpr size_t kMaxBytes = 48u << 20;
constexpr size_t kKeepBytes = 16u << 20; // above this, textures idle a while are let go
constexpr long kIdleFrames = 120;

// `src` (RGBA32, side x side) turned `degrees` counterclockwise about its centre into a square that
// holds every corner. Sampled bilinearly with premultiplied alpha, so edges do not darken.
SDL_Surface* turn(const SDL_Surface* src, float degrees) {
    int side = src->w;
    float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    // A turned square spans side * (|cos| + |sin|): 64 at 45 degrees gives 90.51, so 91, and 2
    // more leave a clear rim for the soft edge. Taking off 0.01 first keeps float error at right
    // angles from adding a pixel.
    int n = int(std::ceil(side * (std::fabs(c) + std::fabs(s)) - 0.01f)) + 2;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_BGRA32);
    if (!out) return nullptr;
    const Uint8* in = static_cast<const Uint8*>(src->pixels);
    // Texels outside the sprite count as clear, so its border fades out instead of smearing.
    auto texel = [&](int x, int y, int k) -> float {
        if (x < 0 || y < 0 || x >= src->w || y >= src->h) return 0;
        const Uint8* p = in + size_t(y) * src->pitch + size_t(x) * 4;
        return k == 3 ? p[3] : p[k] * float(p[3]) / 255.f;
    };
    float half = n / 2.f, srcHalf = side / 2.f;
    for (int y = 0; y < n; ++y) {
        Uint8* row = static_cast<Uint8*>(out->pixels) + size_t(y) * out->pitch;
        for (int x = 0; x < n; ++x) {
            // Output pixel centre, y up, turned back into the upright sprite.
            float dx = x + 0.5f - half, dy = half - (y + 0.5f);
            float u = c * dx + s * dy, v = -s * dx + c * dy;
            float sx = u + srcHalf - 0.5f, sy = srcHalf - v - 0.5f;
            int x0 = int(std::floor(sx)), y0 = int(std::floor(sy));
            float fx = sx - x0, fy = sy - y0;
            float w[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
            float sum[4] = {};
            for (int k = 0; k < 4; ++k)
                sum[k] = w[0] * texel(x0, y0, k) + w[1] * texel(x0 + 1, y0, k) + w[2] * texel(x0, y0 + 1, k) +
                         w[3] * texel(x0 + 1, y0 + 1, k);
            Uint8* p = row + size_t(x) * 4;
            // The sums are premultiplied, so colour is divided by alpha again: white at half cover
            // sums to 127.5 with alpha 127.5 and is stored as 255 with alpha 128.
            float a = sum[3];
            for (int k = 0; k < 3; ++k) // BGRA in memory: the layout of a framebuffer
                p[2 - k] = a > 0 ? Uint8(std::clamp(sum[k] * 255.f / a + 0.5f, 0.f, 255.f)) : 0;
            p[3] = Uint8(std::clamp(a + 0.5f, 0.f, 255.f));
        }
    }
    return out;
}

} // namespace

// Destroying a renderer frees its textures too, so this has to run while the renderer still
// exists.
SdlTurnedCache::~SdlTurnedCache() {
    for (auto& [key, e] : mTurned)
        SDL_DestroyTexture(e.turned.texture);
    for (auto& [key, u] : mUpright)
        SDL_FreeSurface(u.surface);
}

int SdlTurnedCache::sideStep(int pixels) {
    pixels = std::max(1, pixels);
    // The unit is 1 up to 127 and 2 from 128 to 255, so 201 becomes 202.
    int unit = std::max(1, int(std::bit_floor(unsigned(pixels))) / 64);
    return std::max(1, (pixels + unit / 2) / unit * unit);
}

int SdlTurnedCache::angleStep(float degrees) {
    // 355 degrees rounds to step 32, which wraps to 0; -20 rounds to -2 and becomes 30.
    int step = int(std::lround(degrees * kSteps / 360.f)) % kSteps;
    return step < 0 ? step + kSteps : step;
}

SDL_Surface* SdlTurnedCache::upright(const std::string& path, int side) {
    std::string key = path + '@' + std::to_string(side);
    // The entry is made before loading, so a failure is remembered as null and not retried until
    // evicted. The map keeps ownership of the surface.
    auto [it, fresh] = mUpright.try_emplace(key);
    it->second.lastUsed = mFrame;
    if (!fresh) return it->second.surface;
    SDL_Surface* rgba = nullptr;
    if (path.empty()) {
        rgba = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
        if (rgba) SDL_FillRect(rgba, nullptr, 0xffffffff);
    } else if (SDL_Surface* raw = mSprites.rasterise(path, side, side)) {
        SDL_Surface* full = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        if (full && (full->w != side || full->h != side)) { // a PNG at its own size
            rgba = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
            if (rgba && SDL_SoftStretchLinear(full, nullptr, rgba, nullptr) != 0) {
                SDL_FreeSurface(rgba);
                rgba = nullptr;
            }
            SDL_FreeSurface(full);
        } else {
            rgba = full;
        }
    }
    if (rgba) it->second.bytes = size_t(side) * side * 4;
    mBytes += it->second.bytes;
    return it->second.surface = rgba;
}

SdlTurnedCache::Turned SdlTurnedCache::get(const std::string& path, int pixels, float degrees) {
    int side = sideStep(pixels), step = angleStep(degrees);
    if (side > kMaxSide) return {};
    std::string key = path + '@' + std::to_string(side) + '/' + std::to_string(step);
    if (auto it = mTurned.find(key); it != mTurned.end()) {
        it->second.lastUsed = mFrame;
        return it->second.turned;
    }
    long cost = long(side) * side * 2; // a turned square holds up to twice its pixels
    // Comes after the lookup, so cached textures are served even when the budget is spent, and
    // before any rasterising. A refusal stores nothing, so a later frame can try again.
    if (cost > mBudget || mBytes + size_t(cost) * 4 > kMaxBytes) return {};
    SDL_Surface* src = upright(path, side);
    if (!src) return {};
    SDL_Surface* square = turn(src, step * 360.f / kSteps);
    if (!square) return {};
    // Charges the real size, which can exceed the estimate (93 x 93 = 8649 against 8192 for side
    // 64), so the signed budget may dip below zero.
    mBudget -= long(square->w) * square->h;
    // Only the part with ink is kept: every pixel copied costs, clear ones too.
    SDL_Rect ink = inkBounds(square);
    // Offsets are taken from the untrimmed square's centre, where the sprite's centre lies: an
    // opaque sprite of side 64 at step 0 starts at pixel 1 of 66, so left is 1 - 33 = -32.
    Turned t{nullptr, ink.w, ink.h, ink.x - square->w / 2.f, ink.y - square->h / 2.f};
    if (SDL_Surface* trimmed = cropped(square, ink)) {
        t.texture = SDL_CreateTextureFromSurface(mRenderer, trimmed);
        SDL_FreeSurface(trimmed);
    }
    SDL_FreeSurface(square);
    size_t bytes = size_t(ink.w) * ink.h * 4;
    if (!t.texture) return {};
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    mTurned[key] = {t, bytes, mFrame};
    mBytes += bytes;
    return t;
}

// A hit on a turned texture does not refresh its upright source, so the source may go first; it is
// rebuilt when another angle is wanted.
void SdlTurnedCache::evict(long idleFrames) {
    for (auto it = mTurned.begin(); it != mTurned.end();) {
        if (mFrame - it->second.lastUsed > idleFrames) {
            SDL_DestroyTexture(it->second.turned.texture);
            mBytes -= it->second.bytes;
            it = mTurned.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = mUpright.begin(); it != mUpright.end();) {
        if (mFrame - it->second.lastUsed > idleFrames) {
            SDL_FreeSurface(it->second.surface);
            mBytes -= it->second.bytes;
            it = mUpright.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlTurnedCache::endFrame() {
    ++mFrame;
    mBudget = kPixelsPerFrame;
    if (mBytes > kKeepBytes) evict(kIdleFrames);
}

} // namespace platform
