/*
 * Runs one round of a card-matching game, from the deal to the win. Enabling the object gathers
 * the couples and starts a coroutine that deals them onto hidden cards and pops the cards in one
 * by one. From then on the cards drive the round: a card reports here when a touch has turned it
 * face up, and this code judges it against the one before and starts the closing coroutine after
 * the last match. The cards also write shared state directly: isPause blocks touches, numOpen
 * counts touched cards not yet settled, and readyCards counts dealt cards that have turned face
 * down.
 */
#include "minigames/MemoryGame.h"

#include "minigames/MemoryGameCard.h"
#include "minigames/MiniGameController.h"
#include "minigames/UIMiniGame.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "progress/UserInfo.h"
#include "progress/UsersController.h"
#include "screens/UIController.h"
#include "services/Analitics.h"
#include "services/AudioController.h"
#include "widgets/UIPopupPanel.h"

#include <cmath>
#include <deque>

using platform::GameObject;

void MemoryGame::Awake() {
    Instance = this;
}

void MemoryGame::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

std::string MemoryGame::profileSuffix() {
    return " - Profile: " + std::to_string(UsersController::current());
}

// Couples has to be filled before canDeal, which compares its size with the number of cards.
void MemoryGame::OnEnable() {
    UpdateLettersFroGroup();
    if (!canDeal()) {
        // A game that cannot be won is not dealt at all.
        platform::Log::warning(
            "Memory game: the letter groups reached hold " + std::to_string(Couples.size()) + " couples, " +
            std::to_string((cards.size() + 1) / 2) + " are needed for the cards; the game is not dealt");
        hideAllCards();
        if (GameObject* title = Title.get()) title->SetActive(false);
        Invoke("backToScreen", 0, [this] { backToScreen(); });
        return;
    }
    StartMiniGame();
    if (GameObject* title = Title.get()) title->SetActive(true);
    updateCamera = true;
    hideAllCards();
    // Touches stay blocked until the last dealt card has turned face down and lifts the pause in
    // its turnStep.
    isPause = true;
    StartCoroutine(showAllCards());
    if (Analitics::Instance) Analitics::Instance->treckScreen("Memory Game" + profileSuffix());
}

// The lift has to be undone here because Update moves the main camera, not an object of the game's
// own.
void MemoryGame::OnDisable() {
    CancelInvoke();
    updateCamera = false;
    if (platform::Camera* camera = platform::Camera::main()) {
        platform::Transform& at = camera->transform();
        at.localPosition.y = 0;
    }
}

void MemoryGame::Update() {
    if (!updateCamera) return;
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return;
    float& y = camera->transform().localPosition.y;
    // Each frame covers a share of the remaining way: at 0.02 s a frame the share is 0.06, so the
    // height goes 0, 0.06, 0.1164.
    y = platform::lerp(y, kCameraHeight, platform::Time::deltaTime() * 3);
    // The last thousandth is taken at once: the interpolation alone would never quite arrive.
    if (std::fabs(y - kCameraHeight) < 1e-3f) {
        y = kCameraHeight;
        updateCamera = false;
    }
}

void MemoryGame::init(std::shared_ptr<Monster> monster) {
    BaseMiniGame::init(std::move(monster));
}

void MemoryGame::backToScreen() {
    if (auto* host = MiniGameController::Instance.get()) host->DestroyGame();
    // The screen comes on anew, so the child can pick a monster again.
    if (auto* flow = UIController::Instance.get(); flow && flow->MiniGamePopup)
        flow->ShowPanel(flow->MiniGamePopup.get());
}

// Has to come before the deal: a card's OnDisable drops the moment at which it is to turn face
// down.
void MemoryGame::hideAllCards() {
    for (auto& card : cards)
        if (MemoryGameCard* c = card.get()) c->gameObject()->SetActive(false);
}

// The deal happens while the cards are still off, so each one appears with its face already set.
// The turn-down times run from the deal, not from a card's appearance.
platform::Routine MemoryGame::showAllCards() {
    co_await platform::WaitSeconds(kTitleSeconds);
    auto* popup = gameObject()->GetComponent<UIPopupPanel>();
    if (popup && Title) popup->PopOutAny(&Title->transform, 0, kPopSpeed);
    initGame();
    for (auto& card : cards) {
        co_await platform::WaitSeconds(kCardPopInterval);
        MemoryGameCard* c = card.get();
        if (!c) continue;
        c->gameObject()->SetActive(true);
        if (popup) popup->PopInAny(&c->transform(), 0, kPopSpeed);
    }
}

// Groups add up: with group 3 reached, the lists of groups 1 to 3 are joined, and without UserInfo
// only the first is used. Null entries are dropped here, so the dealing code needs no check for
// them.
void MemoryGame::UpdateLettersFroGroup() {
    const int group = UserInfo::Instance ? UserInfo::Instance->GetLastLetterGroup() : 1;
    const std::vector<std::shared_ptr<MemoryGameCouple>>* groups[] = {
        &CouplesGroup_1, &CouplesGroup_2, &CouplesGroup_3, &CouplesGroup_4, &CouplesGroup_5, &CouplesGroup_6};
    Couples.clear();
    for (int g = 0; g < MemoryGameCouple::kGroups; ++g)
        if (group > g)
            for (const auto& couple : *groups[g])
                if (couple) Couples.push_back(couple);
}

// Fisher-Yates from the back: slot m - 1 swaps with a random slot from 0 to m - 1, itself
// included, so Range must leave out its upper bound. Lists of zero or one entry skip the loop.
void MemoryGame::ShuffleCoupleList(std::vector<std::shared_ptr<MemoryGameCouple>>& list) {
    for (size_t m = list.size(); m >= 2; --m)
        std::swap(list[m - 1], list[size_t(platform::Random::Range(0, int(m)))]);
}

void MemoryGame::ShuffleIntList(std::vector<int>& list) {
    for (size_t m = list.size(); m >= 2; --m)
        std::swap(list[m - 1], list[size_t(platform::Random::Range(0, int(m)))]);
}

void MemoryGame::initGame() {
    std::vector<int> places;
    for (int p = 0; p < int(cards.size()); ++p)
        places.push_back(p);
    mCover = CardTopSprites.empty()
                 ? std::string()
                 : CardTopSprites[size_t(platform::Random::Range(0, int(CardTopSprites.size())))];
    // The list is rebuilt before it is shuffled; the other way round the rebuild would bring the
    // authored order back.
    UpdateLettersFroGroup();
    ShuffleIntList(places);
    ShuffleCoupleList(Couples);
    std::deque<int> queue(places.begin(), places.end());
    // Deals one side of a couple to the next shuffled place. The delay follows the place, not the
    // dealing order, so the cards turn down along the row: with firstShowing at 2, place 3 waits 3
    // * 0.2 + 2 = 2.6 s.
    const auto deal = [&](const std::shared_ptr<MemoryGameCouple>& couple, int side) {
        if (queue.empty()) return;
        const int p = queue.front();
        queue.pop_front();
        if (MemoryGameCard* card = cards[size_t(p)].get())
            card->init(couple, side, float(p) * kPlaceDelay + firstShowing, mCover);
    };
    // Twelve cards use up the first six shuffled couples, and the empty queue ends the loop. The
    // bound of 30 ends it when the couples run out first.
    for (size_t i = 0; i < 30 && !queue.empty(); ++i) {
        if (i >= Couples.size()) continue;
        deal(Couples[i], 1);
        deal(Couples[i], 2);
    }
    selectedCard.reset();
    isPause = true;
    readyCards = completedCards = numOpen = 0;
}

void MemoryGame::play(const std::string& clip) const {
    if (auto* audio = AudioController::Instance.get(); audio && !clip.empty()) audio->PlaySound(clip);
}

// The old count is tested, so the pause ends as the last open card settles: of two cards, the
// first call goes from 2 to 1 and changes nothing, the second goes from 1 to 0 and lifts it.
void MemoryGame::numOpenDown() {
    if (numOpen-- == 1) isPause = false;
}

// The first card of two is only remembered. The second is judged against it, and selectedCard is
// cleared whatever the verdict, so the next card starts a new pair.
void MemoryGame::onCardOpen(MemoryGameCard& card) {
    if (MemoryGameCard* first = selectedCard.get()) {
        if (first->Couple && card.Couple &&
            MemoryGameCouple::matches(*first->Couple, first->place(), *card.Couple, card.place())) {
            completedCards += 2;
            first->OnCorrect();
            card.OnCorrect();
            // The word is the picture's, whichever couple the letter stone was dealt with.
            const MemoryGameCard& picture = card.place() == 2 ? card : *first;
            play(picture.Couple->matchClip);
            play(CardMatchSFX);
        } else {
            for (MemoryGameCard* c : {first, &card}) {
                // A card can be wrong more than once in a round, and nothing else clears this
                // clock; a stale value would end the next shake at once.
                c->shikeTime = 0;
                c->mStatus = MemoryGameCard::CardStatus::Wrong;
            }
            play(CardNotMatchSFX);
        }
        selectedCard.reset();
    } else {
        selectedCard = &card;
    }
    // completedCards grows by two a match, so twelve cards get here with the sixth.
    if (allMatched()) StartCoroutine(delayHideAllCards());
}

// With twelve cards the win comes about 1.0 + 12 * 0.1 + 0.3 = 2.5 s after the last match.
platform::Routine MemoryGame::delayHideAllCards() {
    co_await platform::WaitSeconds(kHideDelay);
    auto* popup = gameObject()->GetComponent<UIPopupPanel>();
    for (auto& card : cards) {
        co_await platform::WaitSeconds(kCardPopInterval);
        if (MemoryGameCard* c = card.get(); c && popup) popup->PopOutAny(&c->transform(), 0, kPopSpeed);
    }
    co_await platform::WaitSeconds(kWinDelay);
    onCompleted();
}

void MemoryGame::onCompleted() {
    if (auto* anim = animController.get()) anim->SetBool("IsSad", false);
    if (auto* host = MiniGameController::Instance.get()) host->ResetEmotion();
    // The name is taken before the game's object goes off with the win.
    const std::string done = "Memory Game Done" + profileSuffix();
    EndMiniGame();
    if (Analitics::Instance) Analitics::Instance->treckScreen(done);
}
