#pragma once
#include "platform/Math.h"
#include "platform/Ref.h"

#include <array>

class GameplayController;
class Timer;
class Common;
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
    };

    // Where the monster stands (canvas units): bottom left, out of the stones' way.
    static constexpr platform::Vec2 kMonsterPosition{-470, -170};

    // The spawn point of an id, in canvas units: four rows of four on the right of the monster,
    // alternate rows shifted so that paths between them read as zig-zags.
    static platform::Vec2 spawnPoint(int id);

    // Registers the templates (backgrounds, stones, bubble, callout) once, then builds the panel.
    static Parts build(platform::Scene& scene);
};
