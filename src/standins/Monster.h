#pragma once
// Stand-in for the monster asset: just what level play asks of it.
#include "standins/BoosterType.h"

#include <string>

class Monster {
public:
    std::string name;
    std::string MonsterPrefab; // its own callout template; empty: the controller's default
    BoosterType booster = BoosterType::NONE;
    bool ready = false;
    int lastLevelStars = -1;

    bool IsReady() const { return ready; }
    void setLevelComplite(int stars) { lastLevelStars = stars; }
};
