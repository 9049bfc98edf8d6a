#pragma once
// Stand-in for the booster asset: its type and name; loading fails when no document carries it.
#include "standins/BoosterType.h"

#include <memory>
#include <string>
#include <string_view>

class Booster {
public:
    BoosterType type = BoosterType::NONE;
    std::string name;

    // The asset at "Gameplay/Boosters/" + its name (FreezeTime is "BoosterFrost").
    static std::shared_ptr<Booster> load(BoosterType type);
    static std::shared_ptr<Booster> loadAsset(std::string_view path);
};
