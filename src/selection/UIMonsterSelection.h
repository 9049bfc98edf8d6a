#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <memory>
#include <string>

class Monster;
class MonsterBar;
class MonsterSelectionTouchController;

// The screen before a level where the child picks the monster that plays: it drives the carousel with
// the arrows, drags and a tap, and hands the chosen figure over to play.
class UIMonsterSelection : public platform::Component {
public:
    static constexpr float kDragDelay = 0.025f;
    static constexpr float kGotoGameDelay = 1;

    platform::Ref<MonsterBar> monsterBar;
    platform::Ref<platform::GameObject> ButtonPrevious, ButtonNext;
    std::string InstructionSound;
    platform::Ref<MonsterSelectionTouchController> TouchController;
    // The monster the carousel rests on, none while it moves.
    std::shared_ptr<Monster> selectedMonster;
    bool selected = false;
    bool isDraged = false;
    float LastX = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Done();
    void GotoGame();
    void PreviousMonsterClick();
    void NextMonsterClick();
    void OnBeginDrag();
    void setDrag();
    void OnDrag();
    void OnEndDrag();
    void OnPointerClick();
    void onMonsterLocated(std::shared_ptr<Monster> monster);
    void addTutorialHandPosition();
    void updateButtons();
    static platform::Vec3 convertMousePosition();

private:
    static bool onFirstLevel();
    static void endTutorialOnFirstLevel();
};
