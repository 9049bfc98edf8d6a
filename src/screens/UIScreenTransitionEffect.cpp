/*
 * One clock, mTime, drives the cover's scale: it grows during the first kCoverSeconds and shrinks
 * during the next. mChanged tells the two halves apart and lets the panels swap once per covering;
 * OnEnable resets both, so the object can be used again.
 */
#include "screens/UIScreenTransitionEffect.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "screens/UIController.h"

#include <algorithm>

void UIScreenTransitionEffect::OnEnable() {
    mTime = 0;
    mChanged = false;
    if (auto* image = GetComponent<platform::Image>(); image && image->sprite.empty())
        image->sprite = kCoverSprite;
    setCover(0);
    // Over every panel and popup.
    gameObject()->SetAsLastSibling();
}

void UIScreenTransitionEffect::Update() {
    mTime += platform::Time::deltaTime();
    if (!mChanged) {
        setCover(std::min(1.f, mTime / kCoverSeconds));
        if (mTime >= kCoverSeconds) ChangeScreen();
        return;
    }
    const float left = 2 * kCoverSeconds - mTime;
    setCover(std::max(0.f, left / kCoverSeconds));
    if (left <= 0) End();
}

void UIScreenTransitionEffect::setCover(float amount) {
    transform().localScale = platform::Vec3{amount, amount, 1};
}

void UIScreenTransitionEffect::ChangeScreen() {
    mChanged = true;
    if (auto* flow = UIController::Instance.get()) flow->Transition();
}

void UIScreenTransitionEffect::CoverAgain() {
    if (!mChanged) return;
    // At 0.45 s the cover is (0.6 - 0.45) / 0.3 = 0.5, so the clock goes back to 0.15 s, where the
    // growing half has the same size and nothing jumps.
    const float cover = std::clamp((2 * kCoverSeconds - mTime) / kCoverSeconds, 0.f, 1.f);
    mTime = cover * kCoverSeconds;
    mChanged = false;
}

void UIScreenTransitionEffect::End() {
    gameObject()->SetActive(false);
}
