/*
 * Runs the monster carousel and turns a tap into the start of a game. OnEnable clears the last
 * choice and hooks the bar's callbacks; the bar then reports the monster in front to
 * onMonsterLocated, which picks the bubble, while a drag forgets that monster again. A tap reaches
 * Done, which either shakes the gift or locks the choice and, after a delay, lets GotoMiniGame
 * pass the monster to the host. OnDisable cancels that delay and unhooks the bar.
 */
#include "minigames/UIMiniGame.h"

#include "levelplay/GameplayController.h"
#include "minigames/MiniGameController.h"
#include "monsters/Monster.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "selection/MonsterBar.h"
#include "selection/UIMonsterSelection.h"
#include "shell/AudioController.h"
#include "shell/UIController.h"
#include "shell/UIPopupPanel.h"

#include <cmath>

using platform::GameObject;

namespace {
void setActive(const platform::Ref<GameObject>& object, bool on) {
    if (GameObject* o = object.get()) o->SetActive(on);
}

platform::Button* buttonOf(const platform::Ref<GameObject>& object) {
    return object ? object->GetComponent<platform::Button>() : nullptr;
}
} // namespace

void UIMiniGame::Awake() {
    Instance = this;
}

void UIMiniGame::OnDestroy() {
    // Clears the slot only while it still points here, so another screen that has taken it over
    // stays registered.
    if (Instance.get() == this) Instance.reset();
}

void UIMiniGame::Start() {
    setActive(CheatButton, UIController::DEBUG_OPEN_ALL_LEVELS_PLAYERPREFS);
}

void UIMiniGame::OnEnable() {
    setActive(PanelEndGame, false);
    selected = false;
    isDraged = false;
    mComingLeft = 0;
    currentMonster.reset();
    if (auto* game = GameplayController::Instance.get()) game->LoadBackground(background);
    if (auto* host = MiniGameController::Instance.get()) host->hideAllGames();
    setActive(StatusBubble, false);
    MonsterBar* bar = monsterBar.get();
    if (bar) {
        bar->ButtonPrevious = buttonOf(ButtonPrevious);
        bar->ButtonNext = buttonOf(ButtonNext);
        // Both callbacks are set before Init, so a monster reported during Init would not be
        // missed.
        bar->onMonsterLocated = [this](std::shared_ptr<Monster> monster) {
            onMonsterLocated(std::move(monster));
        };
        bar->onMonsterDrag = [this](std::shared_ptr<Monster>) { onMonsterDrag(); };
        bar->Init(true);
    }
    // Read after Init. With fewer than two monsters there is nowhere to move, so both arrows stay
    // hidden.
    const bool arrows = bar && bar->NumMonsters >= 2;
    setActive(ButtonNext, arrows);
    setActive(ButtonPrevious, arrows);
}

void UIMiniGame::OnDisable() {
    // Drops a pending GotoMiniGame, so no game starts once the screen is closed.
    CancelInvoke();
    if (auto* game = GameplayController::Instance.get()) game->DestroyBackground();
    if (auto* host = MiniGameController::Instance.get()) host->hideAllGames();
    if (MonsterBar* bar = monsterBar.get()) {
        // The callbacks capture this screen, so they must not stay in the bar after it closes.
        bar->onMonsterLocated = nullptr;
        bar->onMonsterDrag = nullptr;
        // The figures left in the carousel would stand behind the next screen.
        bar->Clean();
    }
}

void UIMiniGame::Update() {
    if (mComingLeft > 0) {
        // Clamped at zero so that the last step gives a wobble of 0 and leaves the bubble upright.
        // Halfway, at 0.45 s left, the swing reaches at most 14 * 0.5 = 7 degrees.
        mComingLeft = std::max(0.f, mComingLeft - platform::Time::deltaTime());
        // A wobble that dies away, as a parcel shaken to guess what is inside.
        const float wobble = 14 * (mComingLeft / kComingShake) * std::sin(mComingLeft * 28);
        if (GameObject* bubble = StatusBubble.get()) bubble->transform.localEulerAngles = {0, 0, wobble};
    }
    if (!platform::Input::backKeyDown()) return;
    auto* host = MiniGameController::Instance.get();
    // While a game is running the back key does nothing here; it leads to the map only from the
    // carousel.
    if (host && host->CurrentGame()) return;
    if (auto* flow = UIController::Instance.get()) flow->MapClick();
}

// A monster without a game, or one not ready yet, has nothing to announce and gives false. Without
// a host any ready monster with a game counts as still to come, so Done shakes the gift instead of
// scheduling a start that nothing would carry out.
bool UIMiniGame::comingFor(Monster& monster) {
    if (monster.MiniGame == MiniGameController::GameType::None || !monster.IsReady()) return false;
    auto* host = MiniGameController::Instance.get();
    return !host || !host->isBuilt(monster.MiniGame);
}

bool UIMiniGame::showsComing() const {
    return currentMonster && comingFor(*currentMonster) && StatusBubble && StatusBubble->activeSelf();
}

void UIMiniGame::showBubble(const std::string& sprite) {
    // An empty sprite name keeps the icon's present picture, but the bubble still opens.
    if (auto* icon = StatusIcon.get(); icon && !sprite.empty()) icon->sprite = sprite;
    if (GameObject* bubble = StatusBubble.get()) {
        bubble->transform.localEulerAngles = {};
        bubble->SetActive(true);
    }
}

void UIMiniGame::onMonsterLocated(std::shared_ptr<Monster> monster) {
    currentMonster = std::move(monster);
    setActive(StatusBubble, false);
    if (!currentMonster || !currentMonster->IsReady()) return;
    // Tested before the mood, so a monster whose game is still to come shows the gift even when it
    // is angry or sad.
    if (comingFor(*currentMonster)) {
        showBubble(Icon_Coming);
        return;
    }
    switch (currentMonster->EmotionType()) {
    case MonsterEmotionTypes::Angry:
        showBubble(Icon_Angry);
        break;
    case MonsterEmotionTypes::Bored:
        showBubble(Icon_Bored);
        break;
    case MonsterEmotionTypes::Sad:
        showBubble(Icon_Sad);
        break;
    case MonsterEmotionTypes::Happy:
    case MonsterEmotionTypes::NONE:
        break;
    }
}

void UIMiniGame::onMonsterDrag() {
    currentMonster.reset();
    setActive(StatusBubble, false);
}

void UIMiniGame::showComing() {
    if (auto* audio = AudioController::Instance.get(); audio && !ComingSound.empty())
        audio->PlaySound(ComingSound);
    mComingLeft = kComingShake;
}

void UIMiniGame::Done() {
    // The selected flag stops a second tap during the start delay from scheduling the game twice.
    if (selected || !currentMonster || !currentMonster->IsReady() ||
        currentMonster->MiniGame == MiniGameController::GameType::None)
        return;
    // The child may pick it, but the game is not there yet: the gift shakes and the carousel stays.
    if (comingFor(*currentMonster)) {
        showComing();
        return;
    }
    selected = true;
    if (MonsterBar* bar = monsterBar.get()) bar->Select();
    // The monster is read when the delay ends, not now, so currentMonster has to stay set until
    // then.
    Invoke("GotoMiniGame", kGotoMiniGameDelay, [this] { GotoMiniGame(); });
    setActive(ButtonNext, false);
    setActive(ButtonPrevious, false);
    setActive(StatusBubble, false);
}

void UIMiniGame::GotoMiniGame() {
    if (auto* host = MiniGameController::Instance.get()) host->StartRandomGame(currentMonster);
}

void UIMiniGame::ShowEndGamePanel() {
    // Nothing of the carousel shows through the iris's hole.
    setActive(StatusBubble, false);
    setActive(ButtonNext, false);
    setActive(ButtonPrevious, false);
    setActive(PanelEndGame, true);
    auto* popup = gameObject()->GetComponentInChildren<UIPopupPanel>();
    if (ButtonBack && popup) popup->PopOutAny(&ButtonBack->transform, 0, kBackPopOutSpeed);
}

void UIMiniGame::PreviousMonsterClick() {
    if (MonsterBar* bar = monsterBar.get()) bar->MoveToPrevious();
}

void UIMiniGame::NextMonsterClick() {
    if (MonsterBar* bar = monsterBar.get()) bar->MoveToNext();
}

void UIMiniGame::SetMonsterReady() {
    // Works only in the debug mode in which Start shows the cheat button. Locating the same
    // monster again refreshes its bubble, since an unready monster shows none.
    if (!UIController::DEBUG_OPEN_ALL_LEVELS_PLAYERPREFS || !currentMonster) return;
    currentMonster->setIsReady(true);
    onMonsterLocated(currentMonster);
}

float UIMiniGame::pointerWorldX() {
    return UIMonsterSelection::convertMousePosition().x;
}

void UIMiniGame::OnBeginDrag(platform::PointerEventData&) {
    isDraged = true;
    // The starting point for the first OnDrag. Each move passes on only the difference from the
    // last position: from 2.0 to 2.5 the bar is dragged by 0.5.
    LastX = pointerWorldX();
    if (MonsterBar* bar = monsterBar.get()) bar->OnBeginDrag();
}

void UIMiniGame::OnDrag(platform::PointerEventData&) {
    const float x = pointerWorldX();
    if (MonsterBar* bar = monsterBar.get()) bar->DragBy(x - LastX);
    LastX = x;
}

void UIMiniGame::OnEndDrag(platform::PointerEventData&) {
    isDraged = false;
    if (MonsterBar* bar = monsterBar.get()) bar->OnEndDrag();
}

void UIMiniGame::OnPointerClick(platform::PointerEventData&) {
    // A click that arrives while a drag is still under way does not count as a choice.
    if (!isDraged) Done();
}
