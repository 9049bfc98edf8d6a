#pragma once
#include <string>

// The treasure chest's templates: the bonus puzzle that holds a segment (the chest, its title ribbon and
// the shower of shiny stones), its stone and the sparkle a tapped stone leaves, and the chest popup that
// opens with one tap.
class BonusPuzzleScene {
public:
    static inline const std::string kPuzzle = "Gameplay/BonusPuzzle";
    static inline const std::string kStone = "Gameplay/BonusPuzzleStone";
    static inline const std::string kSparkle = "Gameplay/BonusStoneSparkle";
    static inline const std::string kChest = "Gameplay/TreasureChest";
    static constexpr const char* kChestOpenSound = "Sounds/Effects/ChestOpen";
    static constexpr const char* kStoneTapSound = "Sounds/Effects/BonusStoneTap";
    static constexpr const char* kScoreSound = "Sounds/Effects/ChestScore";
    // The bonus stones' colours, one picture each.
    static constexpr int kStoneColours = 3;
    // A stone's side: a small finger catches it in flight.
    static constexpr float kStoneSize = 140;
    // Slower than the default, so a young child's finger can follow.
    static constexpr float kStoneSpeed = 320;
    static void registerAll();
};
