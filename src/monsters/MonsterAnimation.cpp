#include "monsters/MonsterAnimation.h"

#include "levelplay/GameplayController.h"

void MonsterAnimation::EndEat() {
    if (auto* game = GameplayController::Instance.get()) game->OnEatAnimationEnd();
}

void MonsterAnimation::MealStart() {
    if (auto* game = GameplayController::Instance.get()) game->OnMealStartAnimationEnd();
}

void MonsterAnimation::SpitsMeal() {
    if (auto* game = GameplayController::Instance.get()) game->SpitsMeal();
}

void MonsterAnimation::OnAnimationEvent(const std::string& name) {
    if (name == "EndEat")
        EndEat();
    else if (name == "MealStart")
        MealStart();
    else if (name == "SpitsMeal")
        SpitsMeal();
}
