#include "app/TourRunner.h"

#include "minigames/MiniGameController.h"
#include "minigames/MonsterPettingGame.h"
#include "minigames/UIMiniGame.h"
#include "monsters/Monster.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "shell/UIController.h"
#include "tutorial/TutorialController.h"

namespace {
// The camera has zoomed onto the monster and the first lesson is shown.
constexpr float kZoomedAfter = 1.2f;
} // namespace

// The petting game with the same monster, for this once a petting monster: zoomed in, the zones laid
// over its body and the lesson hand on the first zone.
void TourRunner::petting(UIController& flow, const std::shared_ptr<Monster>& monster) {
    const auto game = monster->MiniGame;
    monster->MiniGame = MiniGameController::GameType::MonsterPetting;
    flow.ShowPanel(flow.MiniGamePopup.get());
    stepSeconds(1.5f);
    if (UIMiniGame* screen = UIMiniGame::Instance.get()) {
        screen->onMonsterLocated(monster);
        screen->Done();
    }
    stepSeconds(UIMiniGame::kGotoMiniGameDelay + kZoomedAfter);
    auto* petting = MonsterPettingGame::Instance.get();
    auto* tutorial = TutorialController::Instance.get();
    platform::GameObject* hand = tutorial ? tutorial->tutorialHandImage.get() : nullptr;
    if (petting && petting->gameObject()->activeInHierarchy() && !petting->zones().empty() && hand &&
        hand->activeInHierarchy()) {
        shoot("minigame-petting");
    } else {
        platform::Log::error("Tour: the petting game shows no zone or no lesson hand");
        mOk = false;
    }
    monster->MiniGame = game;
    flow.ShowPanel(flow.MapPanel.get());
    stepSeconds(1.5f);
}
