#include "shell/PauseMaker.h"

#include "levelplay/GameplayController.h"

void PauseMaker::OnEnable() {
    if (auto* game = GameplayController::Instance.get()) game->IsPausePopup(true);
}

// Clears the flag even when another pausing popup is still open: the last popup to close wins.
void PauseMaker::OnDisable() {
    if (auto* game = GameplayController::Instance.get()) game->IsPausePopup(false);
}
