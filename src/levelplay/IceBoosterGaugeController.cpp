#include "levelplay/IceBoosterGaugeController.h"

#include "content/GameplaySettings.h"
#include "levelplay/GameplayController.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "services/AudioController.h"

#include <algorithm>

namespace {
// The countdown resumes this long after the gauge has run dry, so the freeze lasts its whole time.
constexpr float kResumeDelay = 0.5f;
constexpr float kEmpty = 0.1f;
} // namespace

platform::Animator* IceBoosterGaugeController::Anim() {
    if (!mLookedUp) {
        anim = gameObject()->GetComponent<platform::Animator>();
        mLookedUp = true;
    }
    return anim.get();
}

void IceBoosterGaugeController::setFrost(bool frost) {
    if (auto* a = Anim()) a->SetBool("IsFrost", frost);
}

void IceBoosterGaugeController::startFrezz() {
    if (auto* game = GameplayController::Instance.get()) game->isFreezeTimer = true;
    if (auto* audio = AudioController::Instance.get(); audio && !iceAudio.empty())
        audio->PlaySound(iceAudio, 1, 1);
    // A second freeze fills the gauge again instead of adding to it.
    CancelInvoke("StartAnim");
    value = 1;
    isRun = true;
    setFrost(true);
    if (auto* fill = Fill.get()) fill->fillAmount = value;
}

void IceBoosterGaugeController::stopFrezz() {
    setFrost(false);
    value = 0;
    isRun = false;
    if (auto* fill = Fill.get()) fill->fillAmount = value;
    // A gauge off the screen (the level being cleared) has nothing to wait for.
    if (!isActiveAndEnabled()) {
        StartAnim();
        return;
    }
    Invoke("StartAnim", kResumeDelay, [this] { StartAnim(); });
}

void IceBoosterGaugeController::StartAnim() {
    if (auto* game = GameplayController::Instance.get()) game->isFreezeTimer = false;
}

void IceBoosterGaugeController::Update() {
    if (!isRun) return;
    value = std::max(0.f, value - platform::Time::deltaTime() / GameplaySettings::BoosterFreezeDuration);
    if (auto* fill = Fill.get()) fill->fillAmount = value;
    if (value <= kEmpty) stopFrezz();
}

void IceBoosterGaugeController::OnDisable() {
    CancelInvoke();
}
