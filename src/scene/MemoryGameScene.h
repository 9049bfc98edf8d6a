#pragma once
#include "platform/Math.h"

class BaseMiniGame;
namespace platform {
class GameObject;
}

// The memory game's scene on the mini-game screen: the title ribbon, twelve cards in four columns of
// three over the dimmed screen, the sparkles of a turn and a match, and the couples of the six letter
// groups, read from the game's couples document.
class MemoryGameScene {
public:
    static constexpr int kCards = 12, kColumns = 4;
    static constexpr platform::Vec2 kCardSize{176, 208};
    static constexpr const char* kCouples = "Gameplay/MemoryGame/couples";
    // Degrees a card turns each frame: half a turn in 30 frames, and 180 is met exactly.
    static constexpr float kRotateSpeed = 6;
    // A wrong card tilts this far either way, enough for a small child to see it shake.
    static constexpr float kShakeDegrees = 9;

    // Builds the game, switched off, under the mini-game screen's holder of games.
    static BaseMiniGame* build(platform::GameObject& games);
    // Where the card of a place lies, in canvas units: left to right, top row first.
    static platform::Vec2 cardPosition(int place);
};
