#pragma once
#include "minigames/BaseMiniGame.h"

#include <memory>

// The smallest game: it starts when its object is switched on and is won when the test says so.
class TestMiniGame : public BaseMiniGame {
public:
    int inits = 0;
    std::shared_ptr<Monster> initMonster;

    void OnEnable() override { StartMiniGame(); }
    void init(std::shared_ptr<Monster> monster) override {
        BaseMiniGame::init(monster);
        ++inits;
        initMonster = std::move(monster);
    }
    void win() { EndMiniGame(); }
    platform::Animator* animator() const { return animController.get(); }
};
