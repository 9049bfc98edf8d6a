#pragma once
#include "platform/Component.h"

#include <memory>

class Monster;

// Tells which monster a figure shows; screens and level play read it.
class MonsterSpritesController : public platform::Component {
public:
    PLATFORM_CLONEABLE(MonsterSpritesController)

    std::shared_ptr<Monster> monster;
};
