#pragma once
// Stand-in for the booster tile: a stone that carries a booster asset instead of a letter.
#include "content/Stone.h"
#include "letters/LetterController.h"
#include "standins/Booster.h"

#include <memory>

class BoosterController : public LetterController {
public:
    static inline const std::string letterName = "Booster";
    std::shared_ptr<Booster> booster;

    void Init(Stone& origStone, std::shared_ptr<Booster> asset, platform::Vec3 position, int spawnId) {
        mOwnStone = Stone::CreateBooster(origStone);
        booster = std::move(asset);
        LetterController::Init(mOwnStone, position, spawnId);
    }

private:
    Stone mOwnStone;
};
