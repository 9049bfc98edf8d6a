#include "app/TourRunner.h"

#include "minigames/MemoryGame.h"
#include "minigames/MemoryGameCard.h"
#include "minigames/MemoryGameCouple.h"
#include "minigames/MiniGameController.h"
#include "minigames/UIMiniGame.h"
#include "monsters/Monster.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PointerEvents.h"
#include "screens/UIController.h"

namespace {

// A face-down card that goes with `card`, or none.
MemoryGameCard* partner(MemoryGame& game, const MemoryGameCard& card) {
    for (auto& ref : game.cards)
        if (MemoryGameCard* other = ref.get();
            other && other != &card && other->Couple && card.Couple &&
            other->status() == MemoryGameCard::CardStatus::Close &&
            MemoryGameCouple::matches(*card.Couple, card.place(), *other->Couple, other->place()))
            return other;
    return nullptr;
}

} // namespace

// The memory game with the same monster, for this once a memory monster: the cards dealt and turned
// down, one pair matched and a third card turned up, as a child sees the table halfway.
void TourRunner::memory(UIController& flow, const std::shared_ptr<Monster>& monster) {
    const auto kind = monster->MiniGame;
    monster->MiniGame = MiniGameController::GameType::MemoryGame;
    flow.ShowPanel(flow.MiniGamePopup.get());
    stepSeconds(1.5f);
    if (UIMiniGame* screen = UIMiniGame::Instance.get()) {
        screen->onMonsterLocated(monster);
        screen->Done();
    }
    stepSeconds(UIMiniGame::kGotoMiniGameDelay + MemoryGame::kTitleSeconds);
    MemoryGame* game = MemoryGame::Instance.get();
    for (float t = 0; game && game->isPause && t < 10; t += 0.1f)
        stepSeconds(0.1f);
    MemoryGameCard* first =
        game && !game->isPause && !game->cards.empty() ? game->cards.front().get() : nullptr;
    MemoryGameCard* second = first ? partner(*game, *first) : nullptr;
    if (!second) {
        platform::Log::error("Tour: the memory game dealt no cards to play");
        mOk = false;
    } else {
        // Touches as a finger gives them, a moment apart.
        platform::PointerEventData touch;
        first->OnPointerDown(touch);
        stepSeconds(0.2f);
        second->OnPointerDown(touch);
        stepSeconds(1.2f);
        for (auto& ref : game->cards)
            if (MemoryGameCard* other = ref.get(); other && !other->matched()) {
                other->OnPointerDown(touch);
                break;
            }
        shoot("minigame-memory");
    }
    monster->MiniGame = kind;
    flow.ShowPanel(flow.MapPanel.get());
    stepSeconds(1.5f);
}
