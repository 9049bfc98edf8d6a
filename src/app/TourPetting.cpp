#include "app/TourRunner.h"

#include "minigames/MiniGameController.h"
#include "minigames/MonsterPettingGame.h"
#include "minigames/MonsterPettingZone.h"
#include "minigames/UIMiniGame.h"
#include "minigames/UIProgressMarks.h"
#include "monsters/Monster.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "screens/UIController.h"
#include "tutorial/TutorialController.h"

#include <vector>

namespace {
// The camera has zoomed onto the monster and the first lesson is shown.
constexpr float kZoomedAfter = 1.2f;
// The title has popped away and the row of hearts in its place has popped in.
constexpr float kHeartsAfter = MonsterPettingGame::kTitleSeconds + 0.8f;
// The pats given when the picture is taken, on a zone whose lesson is not the one shown.
constexpr int kPats = 3;
} // namespace

// The petting game with the same monster, for this once a petting monster: zoomed in, the zones laid
// over its body, the lesson hand on the first zone, and three of the hearts at the top filled by pats on
// another zone.
void TourRunner::petting(UIController& flow, const std::shared_ptr<Monster>& monster) {
    const auto game = monster->MiniGame;
    monster->MiniGame = MiniGameController::GameType::MonsterPetting;
    flow.ShowPanel(flow.MiniGamePopup.get());
    stepSeconds(1.5f);
    if (UIMiniGame* screen = UIMiniGame::Instance.get()) {
        screen->onMonsterLocated(monster);
        screen->Done();
    }
    stepSeconds(UIMiniGame::kGotoMiniGameDelay + kZoomedAfter + kHeartsAfter);
    auto* petting = MonsterPettingGame::Instance.get();
    const auto zones = petting ? petting->zones() : std::vector<MonsterPettingZone*>{};
    if (zones.size() > 1) {
        for (int k = 0; k < kPats; ++k) {
            petting->SetEmotion(*zones[1], 1);
            petting->SetEmotion(*zones[1], 0);
        }
        stepSeconds(UIProgressMarks::kHopSeconds + 0.1f);
    }
    auto* tutorial = TutorialController::Instance.get();
    platform::GameObject* hand = tutorial ? tutorial->tutorialHandImage.get() : nullptr;
    if (petting && petting->gameObject()->activeInHierarchy() && zones.size() > 1 &&
        petting->pats() == kPats && hand && hand->activeInHierarchy()) {
        shoot("minigame-petting");
    } else {
        platform::Log::error("Tour: the petting game shows no zone or no lesson hand");
        mOk = false;
    }
    monster->MiniGame = game;
    flow.ShowPanel(flow.MapPanel.get());
    stepSeconds(1.5f);
}
