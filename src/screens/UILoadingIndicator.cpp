/*
 * Turns the object by speed times the frame time, or switches it off and skips the turn once
 * loading is done.
 */
#include "screens/UILoadingIndicator.h"

#include "levelplay/GameplayController.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

void UILoadingIndicator::Update() {
    if (auto* game = GameplayController::Instance.get(); waitsForLevels && game && game->levelsLoaded()) {
        gameObject()->SetActive(false);
        return;
    }
    transform().localEulerAngles.z -= speed * platform::Time::deltaTime();
}
