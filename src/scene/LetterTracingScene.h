#pragma once
#include "platform/Math.h"

#include <array>
#include <string>
#include <vector>

class BaseMiniGame;
namespace platform {
class GameObject;
}

// The letter tracing game's scene on the mini-game screen: the title ribbon, the column of stones at the
// right, the monster stepping aside to the left, the tracing area in the middle and the letters of the five
// groups the game draws from.
class LetterTracingScene {
public:
    static constexpr int kStones = 4;
    // The letters of letter groups 1 to 5, as the levels teach them (tools/make_levels.py).
    static const std::array<std::vector<std::string>, 5>& letterGroups();
    // Where a stone's letter is traced, in canvas units, and the stones' scales in the row and there.
    static constexpr platform::Vec2 kMiddle{60, 10};
    static constexpr float kIdleScale = 0.24f, kGameScale = 0.9f;
    // The monster steps aside to the left, in the main camera's world, and watches the letters.
    static constexpr float kMonsterPlace = -4.4f;
    static constexpr const char* kStartSound = "Sounds/Effects/StartTracing";

    // Builds the game, switched off, under the mini-game screen's holder of games.
    static BaseMiniGame* build(platform::GameObject& games);
    // A stone's place in the row.
    static platform::Vec2 idlePosition(int stone);
};
