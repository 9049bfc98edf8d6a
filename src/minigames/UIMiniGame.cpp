/*
 * Runs the screen where the child chooses a monster from the carousel and hands it to the
 * mini-game host. The bar reports which monster is in front; that sets currentMonster and the
 * bubble, and a tap leads to Done. Done lets a growing monster answer, shakes the bubble of a game
 * that is not there, or locks the choice and starts the game after a delay. When the game is over
 * the host calls ShowEndGamePanel. Two countdowns, for the shake and the hop, run down in Update.
 */
#include "minigames/UIMiniGame.h"

#include "levelplay/GameplayController.h"
#include "minigames/MiniGameController.h"
#include "monsters/Monster.h"
#include "monsters/MonsterBar.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "screens/UIController.h"
#include "selection/UIMonsterSelection.h"
#include "services/AudioController.h"
#include "widgets/UIPopupPanel.h"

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
    stopGrowing();
    currentMonster.reset();
    if (auto* game = GameplayController::Instance.get()) game->LoadBackground(background);
    if (auto* host = MiniGameController::Instance.get()) host->hideAllGames();
    setActive(StatusBubble, false);
    MonsterBar* bar = monsterBar.get();
    if (bar) {
        bar->ButtonPrevious = buttonOf(ButtonPrevious);
        bar->ButtonNext = buttonOf(ButtonNext);
        // Set before Init, so a monster reported during Init is not missed.
        bar->onMonsterLocated = [this](std::shared_ptr<Monster> monster) {
            onMonsterLocated(std::move(monster));
        };
        bar->onMonsterDrag = [this](std::shared_ptr<Monster>) { onMonsterDrag(); };
        bar->Init(true);
    }
    // Counted after Init; with fewer than two monsters there is nowhere to turn to, so the arrows
    // stay off.
    const bool arrows = bar && bar->NumMonsters >= 2;
    setActive(ButtonNext, arrows);
    setActive(ButtonPrevious, arrows);
}

void UIMiniGame::OnDisable() {
    CancelInvoke();
    stopGrowing();
    if (auto* game = GameplayController::Instance.get()) game->DestroyBackground();
    if (auto* host = MiniGameController::Instance.get()) host->hideAllGames();
    if (MonsterBar* bar = monsterBar.get()) {
        // Both handlers hold this screen, so they are dropped before Clean could report anything
        // to it.
        bar->onMonsterLocated = nullptr;
        bar->onMonsterDrag = nullptr;
        // The figures left in the carousel would stand behind the next screen.
        bar->Clean();
    }
}

void UIMiniGame::Update() {
    if (mComingLeft > 0) {
        mComingLeft = std::max(0.f, mComingLeft - platform::Time::deltaTime());
        // A wobble that dies away, as a parcel shaken to guess what is inside.
        const float wobble = 14 * (mComingLeft / kComingShake) * std::sin(mComingLeft * 28);
        if (GameObject* bubble = StatusBubble.get()) bubble->transform.localEulerAngles = {0, 0, wobble};
    }
    growStep(platform::Time::deltaTime());
    if (!platform::Input::backKeyDown()) return;
    auto* host = MiniGameController::Instance.get();
    // While a game runs, the key is left untaken here and the screen stays.
    if (host && host->CurrentGame()) return;
    platform::Input::takeBackKey();
    if (auto* flow = UIController::Instance.get()) flow->MapClick();
}

bool UIMiniGame::comingFor(Monster& monster) {
    if (monster.MiniGame == MiniGameController::GameType::None || !monster.IsReady()) return false;
    auto* host = MiniGameController::Instance.get();
    // Without a host no game can be played, so a ready monster with a game counts as coming.
    return !host || !host->isBuilt(monster.MiniGame);
}

bool UIMiniGame::showsComing() const {
    return currentMonster && comingFor(*currentMonster) && StatusBubble && StatusBubble->activeSelf();
}

// An empty sprite leaves the icon's picture as it was, which suits the growing case, where that
// icon is hidden anyway. The angle is cleared because a shake may have left the bubble tilted.
void UIMiniGame::showBubble(const std::string& sprite, bool growing) {
    if (auto* icon = StatusIcon.get()) {
        if (!sprite.empty()) icon->sprite = sprite;
        icon->gameObject()->SetActive(!growing);
    }
    if (auto* grow = GrowIcon.get()) grow->gameObject()->SetActive(growing);
    if (GameObject* bubble = StatusBubble.get()) {
        bubble->transform.localEulerAngles = {};
        bubble->SetActive(true);
    }
}

// Clears what the last monster showed before deciding for the new one. A growing or happy monster,
// or one with no mood, leaves the bubble off; a missing game takes precedence over the mood.
void UIMiniGame::onMonsterLocated(std::shared_ptr<Monster> monster) {
    currentMonster = std::move(monster);
    stopGrowing();
    setActive(StatusBubble, false);
    if (!currentMonster || !currentMonster->IsReady()) return;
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
    stopGrowing();
    setActive(StatusBubble, false);
}

void UIMiniGame::showComing() {
    if (auto* audio = AudioController::Instance.get(); audio && !ComingSound.empty())
        audio->PlaySound(ComingSound);
    mComingLeft = kComingShake;
}

bool UIMiniGame::showsGrowing() const {
    return currentMonster && !currentMonster->IsReady() && StatusBubble && StatusBubble->activeSelf() &&
           GrowIcon && GrowIcon->gameObject()->activeSelf();
}

// Needs a current monster, as the gauge is filled from it; Done checks that first.
void UIMiniGame::showGrowing() {
    if (auto* audio = AudioController::Instance.get(); audio && !GrowSound.empty())
        audio->PlaySound(GrowSound);
    showBubble({}, true);
    if (platform::Slider* gauge = GrowGauge.get())
        MonsterBar::showGage(*gauge,
                             {GrowGaugeLevels[0].get(), GrowGaugeLevels[1].get(), GrowGaugeLevels[2].get()},
                             *currentMonster);
    // The hop starts over with each tap; the carousel moving on stops it before another figure is in front.
    mGrowFigure = monsterBar ? monsterBar->currentMonster() : nullptr;
    // One countdown covers both parts: the hop first, then the asking for the last kGrowAsk
    // seconds.
    mGrowLeft = kGrowHop + kGrowAsk;
    setGrowPose(2, 0);
}

void UIMiniGame::growStep(float dt) {
    if (mGrowLeft <= 0) return;
    // Taken before the time is subtracted, so the asking pose is set once, on the frame that
    // crosses from hop to asking. A frame long enough to use up all the time goes straight to the
    // resting pose.
    const bool hopping = mGrowLeft > kGrowAsk;
    mGrowLeft = std::max(0.f, mGrowLeft - dt);
    if (mGrowLeft <= 0)
        setGrowPose(0, 0);
    else if (hopping && mGrowLeft <= kGrowAsk)
        setGrowPose(0, 1); // the mouth opens: a stone, please
}

void UIMiniGame::stopGrowing() {
    // The pose is put back while mGrowFigure still names the figure that was hopping; with no time
    // left, growStep has already done it.
    if (mGrowLeft > 0) setGrowPose(0, 0);
    mGrowLeft = 0;
    mGrowFigure.reset();
    if (platform::Slider* gauge = GrowGauge.get()) gauge->gameObject()->SetActive(false);
}

void UIMiniGame::setGrowPose(int emotionState, int eatState) {
    GameObject* figure = mGrowFigure.get();
    auto* animator = figure ? figure->GetComponentInChildren<platform::Animator>() : nullptr;
    if (!animator) return;
    animator->SetInteger("EmotionState", emotionState);
    animator->SetInteger("EatState", eatState);
}

// The order of the checks matters: a growing monster answers even if it has no game, and a missing
// game must not set selected, which stays set until OnEnable and would block every later tap.
void UIMiniGame::Done() {
    if (selected || !currentMonster) return;
    // Still growing: it cannot be picked, but it answers the tap and shows what grows it.
    if (!currentMonster->IsReady()) {
        showGrowing();
        return;
    }
    if (currentMonster->MiniGame == MiniGameController::GameType::None) return;
    // The child may pick it, but the game is not there yet: the gift shakes and the carousel stays.
    if (comingFor(*currentMonster)) {
        showComing();
        return;
    }
    selected = true;
    if (MonsterBar* bar = monsterBar.get()) bar->Select();
    // OnDisable cancels this, so leaving during the delay starts no game.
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
    if (!UIController::DEBUG_OPEN_ALL_LEVELS_PLAYERPREFS || !currentMonster) return;
    currentMonster->setIsReady(true);
    // Runs the report again, so the bubble shows what the now ready monster wants.
    onMonsterLocated(currentMonster);
}

float UIMiniGame::pointerWorldX() {
    return UIMonsterSelection::convertMousePosition().x;
}

void UIMiniGame::OnBeginDrag(platform::PointerEventData&) {
    isDraged = true;
    LastX = pointerWorldX();
    if (MonsterBar* bar = monsterBar.get()) bar->OnBeginDrag();
}

void UIMiniGame::OnDrag(platform::PointerEventData&) {
    // The bar gets the step since the last event, not the whole way: from 1.0 to 1.5 to 1.75 it is
    // moved by 0.5 and then by 0.25.
    const float x = pointerWorldX();
    if (MonsterBar* bar = monsterBar.get()) bar->DragBy(x - LastX);
    LastX = x;
}

void UIMiniGame::OnEndDrag(platform::PointerEventData&) {
    isDraged = false;
    if (MonsterBar* bar = monsterBar.get()) bar->OnEndDrag();
}

// A click that comes while a drag is still open picks nothing.
void UIMiniGame::OnPointerClick(platform::PointerEventData&) {
    if (!isDraged) Done();
}
