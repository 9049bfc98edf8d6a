#include "widgets/UIFlashAnimation.h"

#include "services/AudioController.h"

void UIFlashAnimation::Start() {
    StartCoroutine(timer());
    if (sndEvolv.empty()) return;
    if (auto* audio = AudioController::Instance.get()) audio->PlaySound(sndEvolv);
}

// Each callback is copied before it runs: it may well destroy the flash.
void UIFlashAnimation::ChangeScreen() {
    if (auto peak = onPeak) peak();
}

void UIFlashAnimation::End() {
    if (auto end = onEnd) end();
}

platform::Routine UIFlashAnimation::timer() {
    co_await platform::WaitSeconds(kPeakAfter);
    if (auto peak = onPeak) peak();
    co_await platform::WaitSeconds(kEndAfterPeak);
    if (auto end = onEnd) end();
}
