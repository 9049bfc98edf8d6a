#include "platform/backends/sdl/SdlRendererChoice.h"

#include "platform/Log.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace platform {

namespace {
constexpr unsigned kGlRenderer = 0x1F01; // GL_RENDERER
} // namespace

bool SdlRendererChoice::isSoftwareRasteriser(std::string_view glRenderer) {
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    for (std::string_view cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (lower.find(cpu) != std::string::npos) return true;
    return false;
}

std::string SdlRendererChoice::glRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).rfind("opengl", 0) != 0)
        return {};
    // The GL renderer leaves its context current once made.
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

bool SdlRendererChoice::waitsForVsync(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    return (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

SDL_Renderer* SdlRendererChoice::create(SDL_Window* window, bool vsync) {
    const char* asked = std::getenv("SDL_RENDER_DRIVER");
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (renderer && !(asked && *asked)) {
        const std::string gl = glRendererName(renderer);
        if (isSoftwareRasteriser(gl)) {
            Log::info("GL draws on the CPU here (" + gl + "): the software renderer draws instead");
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
            // Else SDL would hand the software frames to a GL texture (through the same rasteriser) to
            // show them; the X server's own shared-memory images are cheaper. Asking for vsync above
            // left a hint behind that the software renderer would claim without being able to keep.
            SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
            SDL_SetHintWithPriority(SDL_HINT_RENDER_VSYNC, "0", SDL_HINT_OVERRIDE);
        }
    }
    // The software renderer cannot wait for vsync: the frame pacer holds it to the display's rate.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return renderer;
}

} // namespace platform
