#pragma once
#include <SDL.h>

#include <string>
#include <string_view>

namespace platform {

// Which of SDL's renderers draws a window. GL is kept for a real graphics chip; when the GL driver is a
// rasteriser on the CPU (Mesa's llvmpipe or softpipe: a machine without a chip, a virtual display) SDL's
// own software renderer draws the same frames for a fraction of the CPU, as it copies sprites row by
// row instead of shading every pixel of every layer through a GL pipeline emulated on the CPU. Setting
// SDL_RENDER_DRIVER chooses by hand and is left alone.
class SdlRendererChoice {
public:
    // The window's renderer, already made; vsync asked for when `vsync`. Logs what it chose.
    static SDL_Renderer* create(SDL_Window* window, bool vsync);
    // True when the renderer's presents truly wait for the display (the software one never does).
    static bool waitsForVsync(SDL_Renderer* renderer);
    // True for a GL_RENDERER string that names a rasteriser on the CPU.
    static bool isSoftwareRasteriser(std::string_view glRenderer);
    // GL_RENDERER of the renderer's context; empty when it is not a GL renderer.
    static std::string glRendererName(SDL_Renderer* renderer);
};

} // namespace platform
