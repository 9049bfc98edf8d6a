#pragma once

class BaseMiniGame;
namespace platform {
class GameObject;
}

// The petting game's scene on the mini-game screen: a layer that takes every touch, the holder of the
// zones (laid over the monster when a game starts) and the title ribbon.
class MonsterPettingScene {
public:
    static constexpr const char* kCheering = "Sounds/Effects/Cheering";
    static constexpr const char* kPat = "Sounds/Effects/PettingPat";
    static constexpr const char* kStroke = "Sounds/Effects/PettingStroke";
    // The zoom comes down onto the carousel's floor; the monster rises to meet it.
    static constexpr float kMonsterLift = 0.5f;

    // Builds the game, switched off, under the mini-game screen's holder of games.
    static BaseMiniGame* build(platform::GameObject& games);
};
