#include "standins/StartButton.h"

#include "levelplay/GameplayController.h"

void StartButton::StartLevel() {
    running = true;
    Invoke("Run", delay, [this] {
        running = false;
        // The monster's meal start animation would call this through its "MealStart" event.
        if (auto* game = GameplayController::Instance.get()) game->OnMealStartAnimationEnd();
    });
}
