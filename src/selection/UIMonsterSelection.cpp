/*
 * Connects the monster carousel in `MonsterBar` with touch input, the arrow buttons, the tutorial
 * hand and the move to the game panel. `OnEnable` sets up the bar and installs callbacks that
 * `OnDisable` takes out again. Touches become either a drag, passed to the bar as steps, or a tap,
 * which ends in `Done`. `Done` accepts one choice per opening, reports it and calls `GotoGame`
 * after a delay. The bar tells which monster it rests on through `onMonsterLocated`, and that one
 * is reported.
 */
#include "selection/UIMonsterSelection.h"

#include "levelplay/GameplayController.h"
#include "monsters/Monster.h"
#include "monsters/MonsterBar.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screens/UIController.h"
#include "selection/MonsterSelectionTouchController.h"
#include "services/Analitics.h"
#include "services/AudioController.h"
#include "services/CanvasPoint.h"
#include "tutorial/TutorialController.h"
#include "widgets/UIPopupPanel.h"

using platform::GameObject;

// Levels count from 0. Without a gameplay controller the answer is false, so the tutorial is
// neither shown nor ended from here.
bool UIMonsterSelection::onFirstLevel() {
    auto* game = GameplayController::Instance.get();
    return game && game->CurrentLevelIndex() == 0;
}

void UIMonsterSelection::endTutorialOnFirstLevel() {
    if (!onFirstLevel()) return;
    if (auto* tutorial = TutorialController::Instance.get()) tutorial->EndTutorial();
}

void UIMonsterSelection::OnEnable() {
    // Forgets the choice of an earlier visit; it stays empty until the bar reports a monster.
    selectedMonster.reset();
    // The last choice popped the buttons' window away; it pops in again with the screen.
    if (auto* window = gameObject()->GetComponentInChildren<UIPopupPanel>(true))
        window->gameObject()->SetActive(true);
    // The request holds for one opening: clearing the flag keeps the next one from loading the
    // background again.
    if (auto* game = GameplayController::Instance.get(); game && game->ReaplaceBackground_SelectMonster()) {
        game->LoadBackground("");
        game->ReaplaceBackground_SelectMonster(false);
    }
    MonsterBar* bar = monsterBar.get();
    if (bar) {
        bar->ButtonPrevious = ButtonPrevious ? ButtonPrevious->GetComponent<platform::Button>() : nullptr;
        bar->ButtonNext = ButtonNext ? ButtonNext->GetComponent<platform::Button>() : nullptr;
        bar->Init(false);
        bar->onMonsterLocated = [this](std::shared_ptr<Monster> monster) {
            onMonsterLocated(std::move(monster));
        };
    }
    // Read after `Init`. With fewer than two monsters, or no bar, there is nothing to step to and
    // both arrows are hidden.
    const bool arrows = bar && bar->NumMonsters >= 2;
    if (GameObject* previous = ButtonPrevious.get()) previous->SetActive(arrows);
    if (GameObject* next = ButtonNext.get()) next->SetActive(arrows);
    if (auto* audio = AudioController::Instance.get(); audio && !InstructionSound.empty())
        audio->PlaySound(InstructionSound);
    Invoke("addTutorialHandPosition", 0.5f, [this] { addTutorialHandPosition(); });
    if (auto* touch = TouchController.get()) {
        // These callbacks capture `this`, which is why `OnDisable` has to clear them.
        touch->onBeginDrag = [this] { OnBeginDrag(); };
        touch->onDrag = [this] { OnDrag(); };
        touch->onEndDrag = [this] { OnEndDrag(); };
        touch->onPointerClick = [this] { OnPointerClick(); };
    }
    if (auto* analytics = Analitics::Instance.get()) analytics->treckScreen("Monster Select");
}

// Clearing `selected` lets `Done` work on the next visit. Cancelling `setDrag` keeps a touch that
// has just begun from starting a drag on a hidden panel.
void UIMonsterSelection::OnDisable() {
    selected = false;
    CancelInvoke("setDrag");
    if (MonsterBar* bar = monsterBar.get()) {
        bar->Clean();
        bar->onMonsterLocated = nullptr;
    }
    if (auto* touch = TouchController.get()) {
        touch->onBeginDrag = nullptr;
        touch->onDrag = nullptr;
        touch->onEndDrag = nullptr;
        touch->onPointerClick = nullptr;
    }
}

void UIMonsterSelection::Update() {
    if (!platform::Input::takeBackKey()) return;
    if (auto* flow = UIController::Instance.get()) flow->MapClick();
}

// An empty monster is accepted too and clears the choice. The hand is placed again because it
// points at the figure now in the bar.
void UIMonsterSelection::onMonsterLocated(std::shared_ptr<Monster> monster) {
    selectedMonster = std::move(monster);
    addTutorialHandPosition();
}

// Tries three places in turn: the current figure's "Hand" child converted to canvas units, then
// 100 units above the Ok button, then the fixed point below. It does nothing after the first
// level.
void UIMonsterSelection::addTutorialHandPosition() {
    if (!onFirstLevel()) return;
    auto* tutorial = TutorialController::Instance.get();
    if (!tutorial) return;
    platform::Vec2 p{0, -140};
    MonsterBar* bar = monsterBar.get();
    GameObject* figure = bar ? bar->currentMonster() : nullptr;
    if (GameObject* hand = figure ? figure->FindChild("Hand") : nullptr)
        p = canvas_point::worldToCanvas(hand->transform.position(), gameObject());
    else if (GameObject* ok = scene()->Find("Button - Ok", true))
        p = ok->transform.localPosition.xy() + platform::Vec2{0, 100};
    tutorial->PointAt(p, true);
}

void UIMonsterSelection::PreviousMonsterClick() {
    if (MonsterBar* bar = monsterBar.get()) bar->MoveToPrevious();
    endTutorialOnFirstLevel();
}

void UIMonsterSelection::NextMonsterClick() {
    if (MonsterBar* bar = monsterBar.get()) bar->MoveToNext();
    endTutorialOnFirstLevel();
}

// If the touch ends within `kDragDelay`, `OnEndDrag` cancels the pending `setDrag`, `isDraged`
// stays false and the click counts as a choice.
void UIMonsterSelection::OnBeginDrag() {
    // A moment later: a tap that barely moves still counts as a tap.
    Invoke("setDrag", kDragDelay, [this] { setDrag(); });
    endTutorialOnFirstLevel();
}

void UIMonsterSelection::setDrag() {
    isDraged = true;
    // Measured when the drag takes hold and not at the first touch, so the carousel does not jump
    // by the distance moved during the delay.
    LastX = convertMousePosition().x;
    if (MonsterBar* bar = monsterBar.get()) bar->OnBeginDrag();
}

// Passes on the movement since the last call: from x 2 to 2.5 the bar is moved by 0.5. Movement
// before `setDrag` has run is dropped.
void UIMonsterSelection::OnDrag() {
    if (!isDraged) return;
    const float x = convertMousePosition().x;
    if (MonsterBar* bar = monsterBar.get()) bar->DragBy(x - LastX);
    LastX = x;
}

// The bar is told of the end even if `setDrag` never ran, so it can get an end without a
// beginning.
void UIMonsterSelection::OnEndDrag() {
    CancelInvoke("setDrag");
    isDraged = false;
    if (MonsterBar* bar = monsterBar.get()) bar->OnEndDrag();
}

// Relies on the click arriving before `OnEndDrag`, which clears `isDraged`; in the other order a
// real drag would also choose the monster.
void UIMonsterSelection::OnPointerClick() {
    if (!isDraged) Done();
}

void UIMonsterSelection::Done() {
    // Further taps during the delay before `GotoGame` would otherwise select and report again.
    if (selected) return;
    selected = true;
    if (MonsterBar* bar = monsterBar.get()) bar->Select();
    Invoke("GotoGame", kGotoGameDelay, [this] { GotoGame(); });
    // The window pops out; the panel itself stays on until the game panel replaces it.
    if (auto* popup = gameObject()->GetComponentInChildren<UIPopupPanel>()) popup->PopOut();
    endTutorialOnFirstLevel();
    // Only the report needs a located monster; the move to the game is already scheduled and goes
    // ahead without one.
    if (!selectedMonster) return;
    auto* game = GameplayController::Instance.get();
    // Stage and level are reported counting from 1: a `Gage()` of 0 gives "Evolve_1" and level
    // index 0 gives "Level_1".
    if (auto* analytics = Analitics::Instance.get())
        analytics->treckEvent(AnaliticsCategory::GamePlay,
                              std::string(Analitics::name(AnaliticsAction::SelectMonster)) + " " +
                                  selectedMonster->name + " Evolve_" +
                                  std::to_string(selectedMonster->Gage() + 1),
                              "Level_" + std::to_string((game ? game->CurrentLevelIndex() : 0) + 1),
                              static_cast<int>(selectedMonster->MonsterType));
}

void UIMonsterSelection::GotoGame() {
    if (auto* flow = UIController::Instance.get()) flow->ShowPanel(flow->GamePanel.get());
    endTutorialOnFirstLevel();
}

void UIMonsterSelection::updateButtons() {
    if (MonsterBar* bar = monsterBar.get()) bar->updateButtons(true);
}

// Without a main camera the result stays in screen units. Dragging uses only differences between
// two calls, so the origin does not matter, but the scale does.
platform::Vec3 UIMonsterSelection::convertMousePosition() {
    const platform::Vec2 pointer = platform::Input::mousePosition();
    auto* camera = platform::Camera::main();
    return camera ? camera->ScreenToWorldPoint({pointer.x, pointer.y, 0})
                  : platform::Vec3{pointer.x, pointer.y, 0};
}
