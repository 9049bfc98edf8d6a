// The least a program can do to show a frame: open the game's window with the game's renderer, draw a
// rectangle and present. Its first frame is the mark the game's start-up is measured against; run with
// `--seconds S` it goes on drawing a moving rectangle for S seconds (or until it is closed), paced like
// the game, as the mark for the game's CPU, memory and frame pacing (scripts/measure-runtime). With
// `--sdl-choice` it draws with the renderer SDL itself picks, as any plain SDL program would, instead of
// the one the game picks.
#include "platform/LaunchClock.h"
#include "platform/backends/sdl/SdlFramePacer.h"
#include "platform/backends/sdl/SdlRendererChoice.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    double seconds = 0;
    bool sdlChoice = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) seconds = std::atof(argv[i + 1]);
        if (std::strcmp(argv[i], "--sdl-choice") == 0) sdlChoice = true;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "SDL cannot start: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow(
        "Alifba bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 800,
        (sdlChoice ? 0 : SDL_WINDOW_HIDDEN) | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "The window cannot be opened: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    // The renderer the game would choose, so that the two are measured drawing the same way, or SDL's.
    SDL_Renderer* renderer =
        sdlChoice ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                  : platform::SdlRendererChoice::create(window, true);
    if (!renderer && sdlChoice) renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_ShowWindow(window); // the game's window, too, shows once its renderer is chosen
    if (!renderer) {
        std::fprintf(stderr, "Nothing can be drawn: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(0, &mode);
    platform::SdlFramePacer pacer(mode.refresh_rate, platform::SdlRendererChoice::waitsForVsync(renderer));
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    bool open = true;
    for (int frame = 0; open && (frame < 10 || std::chrono::steady_clock::now() < until); ++frame) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) open = false;
        SDL_SetRenderDrawColor(renderer, 250, 240, 200, 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawColor(renderer, 60, 120, 200, 255);
        const SDL_Rect box{440 + frame % 100 * 4, 250, 400, 300};
        SDL_RenderFillRect(renderer, &box);
        SDL_RenderPresent(renderer);
        if (frame == 0) {
            std::printf("Startup: first frame drawn after %.1f ms\n",
                        platform::LaunchClock::millisecondsSinceLaunch());
            std::printf("Renderer: %s\n", info.name);
            std::fflush(stdout);
        }
        pacer.wait();
    }
    if (platform::SdlFramePacer::reportWanted()) std::printf("%s\n", pacer.report().c_str());
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
