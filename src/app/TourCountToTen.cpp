#include "app/TourRunner.h"

#include "minigames/CountToTenGame.h"
#include "minigames/CountToTenLetter.h"
#include "minigames/MiniGameController.h"
#include "minigames/UIMiniGame.h"
#include "monsters/Monster.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "screens/UIController.h"

namespace {
// The numbers the monster has eaten when the picture is taken.
constexpr int kEaten = 3;
} // namespace

// Count to ten with the same monster, for this once a counting monster: three numbers eaten, the
// monster chewing the third, and the four standing at its place for the finger.
void TourRunner::countToTen(UIController& flow, const std::shared_ptr<Monster>& monster) {
    const auto game = monster->MiniGame;
    monster->MiniGame = MiniGameController::GameType::CountTo10;
    flow.ShowPanel(flow.MiniGamePopup.get());
    stepSeconds(1.5f);
    if (UIMiniGame* screen = UIMiniGame::Instance.get()) {
        screen->onMonsterLocated(monster);
        screen->Done();
    }
    stepSeconds(UIMiniGame::kGotoMiniGameDelay + CountTo10Game::kTitleSeconds);
    auto* count = CountTo10Game::Instance.get();
    for (int k = 0; count && k < kEaten; ++k)
        if (CountTo10Letter* stone = count->letterInPlay()) {
            count->ApproveDigit(stone);
            stepSeconds(0.4f);
        }
    if (count && count->currentDigit() == kEaten + 1 && count->letterInPlay()) {
        shoot("minigame-count");
    } else {
        platform::Log::error("Tour: count to ten shows no stone after the first numbers");
        mOk = false;
    }
    monster->MiniGame = game;
    flow.ShowPanel(flow.MapPanel.get());
    stepSeconds(1.5f);
}
