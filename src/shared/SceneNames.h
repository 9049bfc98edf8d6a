#pragma once

// Names and tags of scene objects that the scene builds and game code looks up: one spelling for the
// builder and every finder.
namespace scene_names {

// The monster figure on the playground, and the parts of it that play finds.
inline constexpr const char* kMonster = "monster";
inline constexpr const char* kMouth = "Mouth"; // where the stones fly to
inline constexpr const char* kHand = "Hand";   // where the tutorial points from
// On the figure's collider and on the body that the pointer's ray hits at release.
inline constexpr const char* kMonsterTag = "Monster";

// The game panel.
inline constexpr const char* kCanvas = "Canvas";
inline constexpr const char* kMonstersPanel = "Panel - Monsters";
// The holders of the segment's tiles.
inline constexpr const char* kLetterStone = "Letter Stone";
inline constexpr const char* kBoosterStone = "Booster Stone";
// The point of a background that single-point stones pop out of.
inline constexpr const char* kLauncher = "Launcher";

// The callout bubble's children: the request, and the picture shown instead when it is given by sound.
inline constexpr const char* kCalloutText = "Text";
inline constexpr const char* kCalloutPicture = "Picture";

} // namespace scene_names
