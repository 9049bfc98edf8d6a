#pragma once
#include <string>
#include <vector>

// The letter stone templates of the two families.
class StoneTemplates {
public:
    static const std::vector<std::string>& family1();
    static const std::vector<std::string>& family2();
    static inline const std::string kBooster = "Gameplay/BoosterStone";
    // A stone's width and height in canvas units at 1280x800.
    static constexpr float kStoneSize = 150;
    static void registerAll();
};
