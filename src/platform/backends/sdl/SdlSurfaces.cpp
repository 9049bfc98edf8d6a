/*
 * Pixel work on SDL surfaces: measures where a picture has ink and where it is fully opaque, cuts
 * parts out, lays one picture over another and readies a decoded one for upload. Alpha is read
 * straight from 32-bit pixels, so textureReady converts to ARGB8888 before it asks for the opaque
 * core. It also frees the surface it is given; the other functions leave theirs to the caller.
 */
#include "platform/backends/sdl/SdlSurfaces.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {
// Rows are stepped by pitch, as they may be padded. Needs 4-byte pixels with an alpha mask, which
// both callers check first.
Uint8 alphaAt(const SDL_Surface* s, int x, int y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + size_t(y) * s->pitch);
    return Uint8((row[x] & s->format->Amask) >> s->format->Ashift);
}
} // namespace

SDL_Rect inkBounds(const SDL_Surface* s) {
    if (!s->format->Amask || s->format->BytesPerPixel != 4) return {0, 0, s->w, s->h};
    int minX = s->w, minY = s->h, maxX = -1, maxY = -1;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (alphaAt(s, x, y)) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    // Without ink the sum below would give a negative width, so one pixel stands in.
    if (maxX < 0) return {0, 0, 1, 1};
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

SDL_Rect opaqueCore(const SDL_Surface* s) {
    if (!s->format->Amask) return {0, 0, s->w, s->h};
    // Alpha that cannot be read here counts as not opaque, so the core is empty.
    if (s->format->BytesPerPixel != 4) return {};
    // Largest rectangle under a histogram, row by row: `run[x]` is how many opaque pixels end at (x, y).
    std::vector<int> run(size_t(s->w) + 1, 0), stack;
    SDL_Rect best{};
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x)
            run[x] = alphaAt(s, x, y) == 255 ? run[x] + 1 : 0;
        stack.clear();
        // The extra column past the right edge has height 0 and so closes every rectangle still
        // open.
        for (int x = 0; x <= s->w; ++x) {
            int h = x < s->w ? run[x] : 0;
            // The stack holds columns of rising height. A popped one spans from just after the
            // next lower column to x - 1: runs 2, 3, 1 give 1x3 and then 2x2 at x = 2, and the 2x2
            // wins with area 4.
            while (!stack.empty() && run[stack.back()] >= h) {
                int height = run[stack.back()];
                stack.pop_back();
                int left = stack.empty() ? 0 : stack.back() + 1;
                if (height * (x - left) > best.w * best.h) best = {left, y - height + 1, x - left, height};
            }
            stack.push_back(x);
        }
    }
    return best;
}

SDL_Surface* cropped(SDL_Surface* s, SDL_Rect part) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, s->format->format);
    if (!out) return nullptr;
    SDL_BlendMode old;
    SDL_GetSurfaceBlendMode(s, &old);
    // Unblended, so that alpha is copied as it is instead of being mixed into the new surface.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(s, &part, out, nullptr);
    SDL_SetSurfaceBlendMode(s, old);
    return out;
}

void paintOver(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
    if (src->format->format != SDL_PIXELFORMAT_ARGB8888 || dst->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Rect at{x, y, src->w, src->h};
        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(src, nullptr, dst, &at);
        return;
    }
    auto channel = [](Uint32 p, int shift) { return (p >> shift) & 0xFF; };
    // Clips to dst: with y = -3 the first row read is 3, landing on row 0.
    for (int sy = std::max(0, -y); sy < src->h && y + sy < dst->h; ++sy) {
        const auto* in =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + size_t(sy) * src->pitch);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + size_t(y + sy) * dst->pitch);
        for (int sx = std::max(0, -x); sx < src->w && x + sx < dst->w; ++sx) {
            const Uint32 s = in[sx];
            Uint32& d = out[x + sx];
            const Uint32 sa = channel(s, 24), da = channel(d, 24);
            if (sa == 0 && da != 0) continue; // nothing to lay over what is there
            // An empty dst pixel takes s whole, which also keeps a255 below from being zero.
            if (da == 0 || sa == 255) {
                d = s;
                continue;
            }
            // Alpha of paint over paint, and each colour weighted by how much of it shows.
            const Uint32 keep = da * (255 - sa);
            // Resulting alpha times 255. With sa 128 over da 255, keep is 32385 and a255 is 65025,
            // so alpha is 255 and colour 200 over 100 becomes 150.
            const Uint32 a255 = sa * 255 + keep;
            Uint32 mixed = (a255 + 127) / 255 << 24;
            for (int shift : {16, 8, 0})
                mixed |= ((channel(s, shift) * sa * 255 + channel(d, shift) * keep + a255 / 2) / a255)
                         << shift;
            d = mixed;
        }
    }
}

TextureReady textureReady(SDL_Surface* decoded) {
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    if (!surface) return {};
    SDL_Rect core = opaqueCore(surface);
    // A wholly opaque picture needs no alpha channel; if this conversion fails, the ARGB surface
    // is kept.
    if (core.w == surface->w && core.h == surface->h)
        if (SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB888, 0)) {
            SDL_FreeSurface(surface);
            surface = rgb;
        }
    return {surface, core};
}

} // namespace platform
