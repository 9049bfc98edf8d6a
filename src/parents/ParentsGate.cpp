/*
 * Runs one question at a time: asking stores the action and shows a fresh number, and each key is
 * checked against the next digit. The count of digits entered drives both the check and the slots.
 * The last right digit closes the gate and runs the action, while closing it earlier drops the
 * action.
 */
#include "parents/ParentsGate.h"

#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/ui/Label.h"
#include "screens/UIController.h"
#include "services/AudioController.h"

#include <cmath>

using platform::GameObject;

namespace {
constexpr const char* kWrongSound = "Sounds/Effects/WrongAnswer";
constexpr const char* kEmptySlot = "_";
} // namespace

ParentsGate* ParentsGate::find() {
    auto* flow = UIController::Instance.get();
    GameObject* popup = flow ? flow->ParentsGatePopup.get() : nullptr;
    return popup ? popup->GetComponent<ParentsGate>() : nullptr;
}

bool ParentsGate::open() const {
    return gameObject()->activeSelf();
}

void ParentsGate::Ask(std::function<void()> onPass) {
    mOnPass = std::move(onPass);
    newQuestion();
    if (auto* flow = UIController::Instance.get())
        flow->ShowPopup(gameObject());
    else
        gameObject()->SetActive(true);
}

void ParentsGate::newQuestion() {
    mQuestion = GateQuestion::random();
    mEntered = 0;
    show();
}

void ParentsGate::show() {
    if (auto* l = english.get()) l->text = mQuestion.english;
    if (auto* l = arabic.get()) l->text = mQuestion.arabic;
    for (int i = 0; i < GateQuestion::kDigits; ++i)
        if (auto* l = slots[i].get())
            l->text = i < mEntered ? std::to_string(mQuestion.digit(i)) : kEmptySlot;
}

void ParentsGate::Digit(int digit) {
    if (!open() || mEntered >= GateQuestion::kDigits) return;
    if (digit != mQuestion.digit(mEntered)) {
        // A wrong key starts over with another number, so that tapping through the keys finds nothing.
        if (auto* audio = AudioController::Instance.get()) audio->PlaySound(kWrongSound);
        mShake = kShakeSeconds;
        // The stored action is kept, so passing the new question still runs it.
        newQuestion();
        return;
    }
    ++mEntered;
    show();
    if (mEntered < GateQuestion::kDigits) return;
    // Taken out first because Close() clears the stored action. It runs after closing, so an
    // action that asks the gate again does not have its new question closed.
    auto pass = std::move(mOnPass);
    mOnPass = nullptr;
    Close();
    if (pass) pass();
}

void ParentsGate::Close() {
    mOnPass = nullptr;
    mShake = 0;
    // Closing in the middle of a shake would otherwise leave the window off centre at the next
    // opening.
    if (auto* w = window.get()) w->transform.localPosition.x = 0;
    if (auto* flow = UIController::Instance.get())
        flow->ClosePopup(gameObject());
    else
        gameObject()->SetActive(false);
}

void ParentsGate::Update() {
    if (platform::Input::takeBackKey()) {
        Close();
        return;
    }
    auto* w = window.get();
    if (!w || mShake <= 0) return;
    mShake = std::max(0.f, mShake - platform::Time::unscaledDeltaTime());
    const float t = kShakeSeconds - mShake;
    // The swing shrinks with the time left: up to 18 at the start, 9 with 0.2 of the 0.4 seconds
    // left, and exactly 0 at the end, which puts the window back in place.
    w->transform.localPosition.x = kShakeWidth * (mShake / kShakeSeconds) * std::sin(t * 60);
}
