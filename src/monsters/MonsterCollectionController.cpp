/*
 * About once a second, clears the figure's eating and emotion states and picks its next idle pose.
 * The timer keeps running without a monster, so one assigned later gets its pose on the next fixed
 * step.
 */
#include "monsters/MonsterCollectionController.h"

#include "monsters/Monster.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/anim/Animator.h"

void MonsterCollectionController::Start() {
    animController = gameObject()->GetComponentInChildren<platform::Animator>();
}

void MonsterCollectionController::FixedUpdate() {
    idleStateTimer += platform::Time::fixedDeltaTime();
    if (idleStateTimer < 1 || !monster) return;
    idleStateTimer = 0;
    auto* anim = animController.get();
    if (!anim) return;
    anim->SetInteger("EatState", 0);
    anim->SetInteger("EmotionState", 0);
    int idle = 0;
    // Some 40% of picks take a listed pose, the rest use 0.
    if (platform::Random::value() < 0.4f && !monster->IdleStates.empty())
        idle = monster->IdleStates[static_cast<size_t>(
            platform::Random::Range(0, static_cast<int>(monster->IdleStates.size())))];
    anim->SetInteger("IdleState", idle);
}
