#pragma once
#include "minigames/MiniGameController.h"

#include <vector>

class BaseMiniGame;
namespace platform {
class GameObject;
}

// The mini-games that are built, one line each: the type a monster names and the function that
// builds the game's object under the mini-game screen. A type missing here is a game still to come.
class MiniGameRegistry {
public:
    using Build = BaseMiniGame* (*)(platform::GameObject& screen);
    struct Entry {
        MiniGameController::GameType type;
        Build build;
    };

    static const std::vector<Entry>& builtGames();
    // Builds every game of the table under `screen`, switched off, and hands it to the host.
    static void install(MiniGameController& host, platform::GameObject& screen);
};
