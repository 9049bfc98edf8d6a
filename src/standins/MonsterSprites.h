#pragma once
// Stand-in for the monster figure's sprites component: which monster the figure shows.
#include "platform/Component.h"

#include <memory>

class Monster;

class MonsterSprites : public platform::Component {
public:
    std::shared_ptr<Monster> monster;
};
