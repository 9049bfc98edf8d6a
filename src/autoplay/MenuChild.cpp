/*
 * Turns a request to press a button into a finger gesture, once the hand is free, no transition
 * effect is active and the button takes input. A refused request changes nothing, so it can be
 * repeated every frame.
 */
#include "autoplay/MenuChild.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "screens/UIController.h"

#include <optional>

bool MenuChild::screenStill() {
    auto* flow = UIController::Instance.get();
    platform::GameObject* effect = flow ? flow->ScreenTransitionEffect.get() : nullptr;
    return !effect || !effect->activeSelf();
}

bool MenuChild::pressable(const platform::GameObject* button) {
    if (!button || !button->activeInHierarchy()) return false;
    auto* b = button->GetComponent<platform::Button>();
    return b && b->IsInteractable();
}

bool MenuChild::tap(platform::GameObject* button) {
    const float now = platform::Time::time();
    if (mHand.busy() || !screenStill() || !pressable(button)) return false;
    // A negative mLastTap means no tap yet, so the first one is never held back.
    if (mLastTap >= 0 && now - mLastTap < kRetapSeconds) return false;
    mLastTap = now;
    // The spot is fixed now; the finger does not follow a button that moves during the wait.
    const platform::Vec2 where = button->transform.position().xy();
    mHand.wait(0.3f);
    mHand.tap([where] { return std::optional<platform::Vec2>(where); });
    return true;
}
