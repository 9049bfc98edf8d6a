#pragma once
#include "scene/GamePanelScene.h"

class GameContext;
namespace platform {
class Scene;
}

// The whole game scene as the game starts it: the progress keeper with the start monsters and the
// profiles, the game panel, and every other screen and popup of the flow, which opens on the splash.
// The game's main and the autoplay both build through here, so they play the same scene. `game` is
// the context the caller made for this game: levels read into it award their monster assets.
class GameScene {
public:
    static constexpr const char* kStartMonster = "Gameplay/Monsters/Larva";

    static GamePanelScene::Parts build(platform::Scene& scene, GameContext& game);
};
