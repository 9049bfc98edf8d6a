#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

#include <memory>

namespace platform {
class Animator;
}
class Monster;

// An idle of its own for a figure shown outside play: now and then one of the monster's idle poses.
class MonsterCollectionController : public platform::Component {
public:
    PLATFORM_CLONEABLE(MonsterCollectionController)

    platform::Ref<platform::Animator> animController;
    float idleStateTimer = 0;
    std::shared_ptr<Monster> monster;

    void Start() override;
    void FixedUpdate() override;
};
