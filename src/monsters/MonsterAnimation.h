#pragma once
#include "platform/Component.h"
#include "platform/anim/IAnimationEventReceiver.h"

#include <string>

// Hands the figure's clip events to level play: the end of a meal, the start of a meal, a spat letter.
class MonsterAnimation : public platform::Component, public platform::IAnimationEventReceiver {
public:
    PLATFORM_CLONEABLE(MonsterAnimation)

    void EndEat();
    void MealStart();
    void SpitsMeal();

    void OnAnimationEvent(const std::string& name) override;
};
