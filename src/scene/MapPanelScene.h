#pragma once

namespace platform {
class GameObject;
}

// The level map: the map sections tiled under a vertical scroll view with the castle on top, one pin
// per level on a winding path of stepping stones, the monsters button and the settings button.
class MapPanelScene {
public:
    // Canvas units between one pin and the next, up the map.
    static constexpr float kPinStep = 230;
    // The map pictures are drawn a quarter larger than their files, so a wide window shows no edge.
    static constexpr float kArtScale = 1.25f;

    static platform::GameObject* build(platform::GameObject& canvas, int levels);
    // Where the pin of a level stands on the map's content (from its bottom edge, x from the middle).
    static float pinX(float index);
    static float pinY(float index);
};
