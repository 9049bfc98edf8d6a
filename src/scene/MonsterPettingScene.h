#pragma once

class BaseMiniGame;
namespace platform {
class GameObject;
}

// The petting game's scene on the mini-game screen: a layer that takes every touch, the holder of the
// zones (laid over the monster when a game starts), the title ribbon and the row of hearts that
// counts the pats.
class MonsterPettingScene {
public:
    static constexpr const char* kCheering = "Sounds/Effects/Cheering";
    static constexpr const char* kPat = "Sounds/Effects/PettingPat";
    static constexpr const char* kStroke = "Sounds/Effects/PettingStroke";
    // The row of hearts, one per pat to give, in the title's place at the top once it has gone.
    static constexpr float kProgressY = 330, kProgressStep = 68, kProgressMarkSize = 62;
    // The zoom comes down onto the carousel's floor; the monster rises to meet it.
    static constexpr float kMonsterLift = 0.5f;

    // Builds the game, switched off, under the mini-game screen's holder of games.
    static BaseMiniGame* build(platform::GameObject& games);
};
