#pragma once

class GameContext;
namespace platform {
class Engine;
}

// What the window shows while the game's one scene is built: a pulsing "Loading...". The first frame
// is drawn from it at once, so a child never waits for a black window; once the game is built the
// loading screen goes by itself.
class LoadingScene {
public:
    // Shows it and draws its first frame; it goes once `game` says its scene is built (sceneBuilt).
    static void show(platform::Engine& engine, GameContext& game);
};
