#include "screens/UIGamePanelController.h"

#include "levelplay/GameplayController.h"

// The screen's sleep time-out is the platform's: a desktop window never dims during play, so there is
// nothing to hold off here.
void UIGamePanelController::OnEnable() {
    if (auto* game = GameplayController::Instance.get()) game->LoadLevel(game->CurrentLevelIndex());
}

void UIGamePanelController::OnDisable() {
    if (auto* game = GameplayController::Instance.get()) game->ClearGameplay();
}
