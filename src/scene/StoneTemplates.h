#pragma once
#include <string>
#include <vector>

// The letter stone templates of the two families.
class StoneTemplates {
public:
    static const std::vector<std::string>& family1();
    static const std::vector<std::string>& family2();
    static inline const std::string kBooster = "Gameplay/BoosterStone";
    static void registerAll();
};
