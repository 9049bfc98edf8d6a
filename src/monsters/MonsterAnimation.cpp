/*
 * Passes animation clip events, matched by their exact names, on to the current play host; without
 * a host, or with a name not handled here, the event is dropped.
 */
#include "monsters/MonsterAnimation.h"

#include "shared/PlayHost.h"

void MonsterAnimation::EndEat() {
    if (auto* game = PlayHost::current()) game->OnEatAnimationEnd();
}

void MonsterAnimation::MealStart() {
    if (auto* game = PlayHost::current()) game->OnMealStartAnimationEnd();
}

void MonsterAnimation::SpitsMeal() {
    if (auto* game = PlayHost::current()) game->SpitsMeal();
}

void MonsterAnimation::OnAnimationEvent(const std::string& name) {
    if (name == "EndEat")
        EndEat();
    else if (name == "MealStart")
        MealStart();
    else if (name == "SpitsMeal")
        SpitsMeal();
}
