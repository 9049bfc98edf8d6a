#include "monsters/MonsterAnimation.h"

void MonsterAnimation::EndEat() {}

void MonsterAnimation::MealStart() {}

void MonsterAnimation::SpitsMeal() {}

void MonsterAnimation::OnAnimationEvent(const std::string& name) {
    if (name == "EndEat")
        EndEat();
    else if (name == "MealStart")
        MealStart();
    else if (name == "SpitsMeal")
        SpitsMeal();
}
