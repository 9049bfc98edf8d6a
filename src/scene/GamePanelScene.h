#pragma once
#include "platform/Math.h"
#include "platform/Ref.h"

#include <array>

class GameplayController;
class Timer;
class Common;
class UIController;
namespace platform {
class Scene;
class GameObject;
} // namespace platform

// Assembles the game panel into a scene: the controllers, the playground with its spawn points, the
// panels for stones and monsters, the score, the countdown and the main camera. The game and the tests
// share it.
class GamePanelScene {
public:
    struct Parts {
        platform::Ref<GameplayController> game;
        platform::Ref<Timer> timer;
        platform::Ref<Common> common;
        platform::Ref<platform::GameObject> canvas, panel, playground, letters, monsters;
        platform::Ref<UIController> flow;
        // Asleep in the whole game until every screen is in place.
        platform::Ref<platform::GameObject> controllers;
    };

    // Where the monster stands (canvas units): bottom left, out of the stones' way.
    static constexpr platform::Vec2 kMonsterPosition{-470, -170};

    // The spawn point of an id, in canvas units: four rows of four on the right of the monster,
    // alternate rows shifted so that paths between them read as zig-zags.
    static platform::Vec2 spawnPoint(int id);

    // Builds the panel from the game's templates (GameTemplates, registered by whoever builds the
    // game). On its own the panel plays with the controllers awake and the plain level end popup; for
    // the whole game (`wholeGame`) the controllers are left asleep for the other screens to be added,
    // the panel gets its pause button and loads the current level whenever it is shown.
    static Parts build(platform::Scene& scene, bool wholeGame = false);
};
