#pragma once
#include "scene/GamePanelScene.h"

namespace platform {
class Scene;
}

// The whole game scene as the game starts it: the progress keeper with the start monsters, then the
// game panel. The game's main and the autoplay both build through here, so they play the same scene.
class GameScene {
public:
    static constexpr const char* kStartMonster = "Gameplay/Monsters/Larva";

    static GamePanelScene::Parts build(platform::Scene& scene);
};
