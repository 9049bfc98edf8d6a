/*
 * Runs the countdown that opens a segment and turns the moment of the tap into a bonus. StartLevel
 * shows the button and soon after begins step t1; each step puts one entry in the shared Timer,
 * whose end leads to the next step through OnStepDone. A tap or the end of t4 both lead to
 * playAnimation, which stops the countdown, hides the button, sets the monster's animation going
 * and may pay the bonus. currentColor is the shared state: it picks the step's duration, ring tint
 * and bonus, so it must still hold the last step when the bonus is worked out.
 */
#include "levelplay/StartButton.h"

#include "content/GameplaySettings.h"
#include "letters/MonsterCalloutController.h"
#include "letters/UIScoreAnimationController.h"
#include "levelplay/GameplayController.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "services/DestroyAfter.h"
#include "services/Timer.h"
#include "shared/SceneNames.h"

#include <algorithm>

using platform::Color;

namespace {
// Indexed by the numeric value of StepColors, so the order and the number of entries must match
// that enum.
constexpr Color kStepTints[] = {Color::rgb255(0x5c, 0xcf, 0x6a), Color::rgb255(0xff, 0xd2, 0x4d),
                                Color::rgb255(0xff, 0x9f, 0x43), Color::rgb255(0xff, 0x6b, 0x6b)};
} // namespace

// Creating and removing the timer entry both build their action here, so the owner and the name
// are the same in both calls.
TimerAction StartButton::stepDoneAction() {
    return {this, "OnStepDone", [this] { OnStepDone(); }};
}

float StartButton::stepTime() const {
    switch (currentColor) {
    case StepColors::t1:
        return GameplaySettings::ShuterButtonShowTime_1;
    case StepColors::t2:
        return GameplaySettings::ShuterButtonShowTime_2;
    case StepColors::t3:
        return GameplaySettings::ShuterButtonShowTime_3;
    case StepColors::t4:
        return GameplaySettings::ShuterButtonShowTime_4;
    }
    // Reached only if currentColor holds a value outside the enum.
    return 0;
}

void StartButton::Awake() {
    if (!button) button = GetComponent<platform::Button>();
    if (!image) image = GetComponent<platform::Image>();
    if (auto* b = button.get()) {
        // The listener holds a Ref and checks it at each click, so a click after this component is
        // gone does nothing.
        platform::Ref<StartButton> self = this;
        b->onClick.AddListener([self] {
            if (auto* s = self.get()) s->onClick();
        });
    }
    setPressable(false);
}

// Hides through alpha rather than by deactivating the object, so Update and pending Invoke calls
// are not cut off. Turning raycastTarget off as well keeps the invisible face from catching
// touches.
void StartButton::setPressable(bool pressable) {
    if (auto* b = button.get()) b->interactable = pressable;
    if (auto* face = image.get()) face->raycastTarget = pressable;
    // Out of the way while it cannot be pressed.
    auto* group = GetComponent<platform::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<platform::CanvasGroup>();
    group->alpha = pressable ? 1 : 0;
}

// Takes the pending step out of the shared Timer, so a disabled button does not go on stepping and
// start play.
void StartButton::OnDisable() {
    if (auto* timer = Timer::Instance.get()) timer->Remove(stepDoneAction());
}

// The button can be seen 0.1 seconds before the first step begins; until startFirstStep sets
// isActive, onClick ignores taps.
void StartButton::StartLevel() {
    setPressable(true);
    Invoke("startFirstStep", 0.1f, [this] { startFirstStep(); });
}

void StartButton::StopLevel() {
    if (auto* timer = Timer::Instance.get()) timer->Remove(stepDoneAction());
}

void StartButton::startFirstStep() {
    isActive = true;
    startStep(StepColors::t1);
}

// currentColor has to be set first, because stepTime reads it for the new timer entry. Removing
// the old entry before creating the next keeps a single step pending, even when a step is started
// early.
void StartButton::startStep(StepColors step) {
    currentColor = step;
    if (auto* timer = Timer::Instance.get()) {
        timer->Remove(stepDoneAction());
        timer->Create(Timer::TimerCommand(timer->now(), stepTime(), stepDoneAction()));
        mStepStarted = timer->now();
    }
    if (auto* r = ring.get()) r->color = kStepTints[static_cast<int>(step)];
}

void StartButton::Update() {
    auto* r = ring.get();
    auto* timer = Timer::Instance.get();
    if (r && timer && isActive)
        r->fillAmount =
            std::clamp(static_cast<float>(1 - (timer->now() - mStepStarted) / stepTime()), 0.0f, 1.0f);
}

void StartButton::OnStepDone() {
    auto* g = GameplayController::Instance.get();
    if (g && g->isPaused()) return;
    switch (currentColor) {
    case StepColors::t1:
        startStep(StepColors::t2);
        break;
    case StepColors::t2:
        startStep(StepColors::t3);
        break;
    case StepColors::t3:
        startStep(StepColors::t4);
        break;
    case StepColors::t4:
        playAnimation();
        break;
    }
}

void StartButton::onClick() {
    if (isActive) playAnimation();
}

// Shared end of the countdown for a tap and for t4 running out. The timer entry goes first so that
// no later step end can call this again, and clearing isActive makes further taps do nothing.
// currentColor is left alone because addRevinu reads it below.
void StartButton::playAnimation() {
    if (auto* timer = Timer::Instance.get()) timer->Remove(stepDoneAction());
    setPressable(false);
    isActive = false;
    auto* g = GameplayController::Instance.get();
    // The monster's meal start; its "MealStart" event starts play.
    platform::GameObject* figure = scene()->Find(scene_names::kMonster);
    // A figure without an Animator counts as no figure: anim is null and the branch below starts
    // play directly.
    if (auto* anim = figure ? figure->GetComponentInChildren<platform::Animator>() : nullptr) {
        anim->SetInteger("EatState", 0);
        anim->SetInteger("IdleState", 0);
        anim->SetInteger("EmotionState", 5);
    } else if (auto* monster = g ? g->CurrentActive.get() : nullptr) {
        // Without a figure there is no meal start to wait for.
        monster->StartPlay();
    }
    // The bonus is paid only on levels whose hideCallout is zero or more. A non-null level also
    // means g is non-null, so g is used unchecked inside.
    Level* level = g ? g->CurrentLevel() : nullptr;
    if (level && level->hideCallout >= 0) {
        addRevinu();
        if (auto* monster = g->CurrentActive.get()) monster->hideCallout();
    }
}

// Starts play on the active monster at once, with no animation and no bonus; does nothing when
// there is no active monster.
void StartButton::startPlay() {
    auto* g = GameplayController::Instance.get();
    auto* monster = g ? g->CurrentActive.get() : nullptr;
    if (!monster) return;
    monster->StartPlay();
    if (Level* level = g->CurrentLevel(); level && level->hideCallout >= 0) monster->hideCallout();
}

// The bonus follows the step that was running: a tap in t2 gives ShuterButtonAddScore_2, and
// letting t4 run out gives the same amount as tapping in t4. The bubble shows what
// IncreaseLevelScore returned, not the bonus asked for, and is left out when that is zero or less.
void StartButton::addRevinu() {
    int bonus = 0;
    switch (currentColor) {
    case StepColors::t1:
        bonus = GameplaySettings::ShuterButtonAddScore_1;
        break;
    case StepColors::t2:
        bonus = GameplaySettings::ShuterButtonAddScore_2;
        break;
    case StepColors::t3:
        bonus = GameplaySettings::ShuterButtonAddScore_3;
        break;
    case StepColors::t4:
        bonus = GameplaySettings::ShuterButtonAddScore_4;
        break;
    }
    auto* g = GameplayController::Instance.get();
    const int added = g ? g->IncreaseLevelScore(bonus, true) : 0;
    if (added > 0) addScorebubble(added);
}

// The bubble is created under the button's parent, so adding the button's local position shifts it
// within the same space. DestroyAfter is given 1.4 seconds, so nothing here keeps track of the
// bubble.
void StartButton::addScorebubble(int score) {
    if (score <= 0) return;
    platform::GameObject* bubble = scene()->Instantiate("Gameplay/ScoreAnimation", gameObject()->parent());
    if (!bubble) return;
    bubble->transform.localPosition += transform().localPosition;
    bubble->AddComponent<DestroyAfter>()->After = 1.4f;
    if (auto* anim = bubble->GetComponent<UIScoreAnimationController>()) anim->Play(score);
}
