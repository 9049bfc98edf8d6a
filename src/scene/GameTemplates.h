#pragma once

// Every template the game's screens are built from, registered under its resource path. Templates are
// registered for the whole run: whoever builds the game (its main, the autoplay, the test worlds)
// calls this once before it builds a scene; registering again only replaces the same builders.
class GameTemplates {
public:
    static void registerAll();
};
