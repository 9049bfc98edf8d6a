#pragma once
#include <SDL.h>

namespace platform {

// Measures of 32-bit surfaces with alpha, taken once when a texture is made so that each draw copies
// fewer pixels and blends only where it must.

// The smallest rectangle that holds every pixel with any alpha; 1 x 1 at the corner when none has.
SDL_Rect inkBounds(const SDL_Surface* surface);
// The largest rectangle of fully opaque pixels; empty when there is none. A surface without alpha is
// opaque all over.
SDL_Rect opaqueCore(const SDL_Surface* surface);
// A new surface holding `part` of `surface`, pixels copied as they are.
SDL_Surface* cropped(SDL_Surface* surface, SDL_Rect part);
// Lays `src` over `dst` at (x, y), both 32-bit with straight (not premultiplied) alpha: where `dst` is
// clear the pixels are copied as they are, where both hold ink they mix as paint over paint.
void paintOver(SDL_Surface* src, SDL_Surface* dst, int x, int y);

// A rasterised sprite in the layout a texture is made from, with its opaque core.
struct TextureReady {
    SDL_Surface* surface = nullptr; // null when it could not be converted
    SDL_Rect core{};
};
// Takes `decoded` (and frees it). It goes into a framebuffer's layout, so the software renderer copies
// rows, or blends on its fast path, instead of shuffling every pixel's bytes; an opaque one (a full-screen
// background) loses its alpha channel, so that a copy is a plain row copy.
TextureReady textureReady(SDL_Surface* decoded);

} // namespace platform
