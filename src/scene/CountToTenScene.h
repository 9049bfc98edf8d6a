#pragma once
#include "platform/Math.h"

#include <string>

class BaseMiniGame;
namespace platform {
class GameObject;
}

// Count to ten on the mini-game screen: the title at the top, then in its place the row of the numbers
// fed so far, ten number stones (one shows at a time), the places they appear at spread over the free
// screen, and the drop target over the monster's mouth.
class CountToTenScene {
public:
    static constexpr int kPlaces = 6;
    // A stone is a big target for a small finger.
    static constexpr platform::Vec2 kTileSize{170, 170};
    // Over the whole face, wider than the open mouth: a stone let go on the face is taken.
    static constexpr platform::Vec2 kMouthHitSize{230, 200};
    // The stones stay below the title and the corner buttons and a little off the screen's edge.
    static constexpr platform::Rect kPlacesArea{-625, -385, 1250, 590};
    static constexpr float kPlacesGap = 24;
    static constexpr platform::Vec2 kTitleAt{0, 305};
    // The row of the ten numbers, lit as they are fed, at the top under the bunting once the title has
    // gone, just over the stones' places.
    static constexpr platform::Vec2 kProgressAt{0, 240};
    static constexpr float kProgressStep = 64;
    static constexpr platform::Vec2 kProgressMarkSize{60, 60};
    static constexpr const char* kBackground = "BG_CountToTen";

    // Builds the game, switched off, under the mini-game screen's holder of games.
    static BaseMiniGame* build(platform::GameObject& games);
    // The playroom with its toys put away, behind the game (GameTemplates registers it).
    static void registerBackground();
    // The stone's picture of a number, 1 to 10.
    static std::string stoneSprite(int number);
};
