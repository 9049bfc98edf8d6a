#include "screens/UIGamePanelController.h"

#include "levelplay/GameplayController.h"
#include "platform/Backend.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "screens/UIController.h"

namespace {
void keepScreenAwake(bool awake) {
    if (auto* engine = platform::Engine::instance()) engine->backend().keepScreenAwake(awake);
}
} // namespace

// A level keeps the display from sleeping; the other screens leave it to the display's settings.
void UIGamePanelController::OnEnable() {
    keepScreenAwake(true);
    if (auto* game = GameplayController::Instance.get()) game->LoadLevel(game->CurrentLevelIndex());
}

void UIGamePanelController::OnDisable() {
    keepScreenAwake(false);
    if (auto* game = GameplayController::Instance.get()) game->ClearGameplay();
}

// A window that goes away pauses the level, and so does the back key: the child comes back to the pause
// popup, as after the pause button.
void UIGamePanelController::Update() {
    const bool away = platform::Input::wentAway();
    if (!away && !platform::Input::backKeyDown()) return;
    auto* game = GameplayController::Instance.get();
    auto* flow = UIController::Instance.get();
    if (!game || !flow || !flow->PausePopup.get() || flow->OpenPopup()) return;
    // Only a level in play has a countdown to stop; its end and the time before it starts have none.
    const GameState state = game->State();
    if (state == GameState::None || state == GameState::LevelWinAnimation) return;
    if (away)
        platform::Log::info("The window went away: the level is paused");
    else
        platform::Input::takeBackKey();
    flow->ShowPopup(flow->PausePopup.get());
}
