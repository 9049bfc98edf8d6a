// The least a program can do to show a frame: open the game's window with the game's renderer, draw a
// rectangle and present. Its first frame is the mark the game's start-up is measured against.
#include "platform/LaunchClock.h"

#include <SDL.h>

#include <cstdio>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "SDL cannot start: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("Alifba bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 800,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "The window cannot be opened: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    // The game's flags and fallback.
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "Nothing can be drawn: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    for (int frame = 0; frame < 10; ++frame) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(renderer, 250, 240, 200, 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawColor(renderer, 60, 120, 200, 255);
        const SDL_Rect box{440 + frame * 4, 250, 400, 300};
        SDL_RenderFillRect(renderer, &box);
        SDL_RenderPresent(renderer);
        if (frame == 0) {
            std::printf("Startup: first frame drawn after %.1f ms\n",
                        platform::LaunchClock::millisecondsSinceLaunch());
            std::fflush(stdout);
        }
        SDL_Delay(16);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
