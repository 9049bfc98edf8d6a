#pragma once
#include "content/Booster.h"
#include "content/Stone.h"
#include "letters/LetterController.h"

#include <memory>
#include <string>

// A booster tile: a stone that shows the booster's picture instead of a letter. It pops up, moves, is
// dragged and eaten like any letter; the monster fires its booster when it gets it.
class BoosterController : public LetterController {
public:
    // The value every booster tile's stone carries.
    static inline const std::string letterName{booster_names::kTileValue};

    const std::shared_ptr<Booster>& Model() const { return mModel; }
    void Model(std::shared_ptr<Booster> model) { mModel = std::move(model); }

    // A letter tile with the booster stone built from `stone`, showing the booster's pictures and no text.
    using LetterController::Init;
    void Init(Stone& stone, std::shared_ptr<Booster> model, platform::Vec3 position, int spawnId);
    void PlaySound();

private:
    Stone mOwnStone; // the tile's own stone: the level keeps the one it was made from
    std::shared_ptr<Booster> mModel;
};
