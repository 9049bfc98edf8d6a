#pragma once
#include "parents/GateQuestion.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "screens/GrownUpsGate.h"

#include <array>
#include <functional>

namespace platform {
class Label;
}

// The grown-ups' gate in front of the parents' area (and, in a classroom, in front of closing the
// game): a number written out in words, whose digits are tapped in order on a keypad. A wrong digit
// shakes the window and asks a new number; closing it leads nowhere.
class ParentsGate : public GrownUpsGate {
public:
    static constexpr float kShakeSeconds = 0.4f, kShakeWidth = 18;

    // The game's gate, on the flow's popup; none before the scene is built.
    static ParentsGate* find();

    // Set by the scene: the two lines of words, the three slots the tapped digits fill, and the window
    // that shakes.
    platform::Ref<platform::Label> english, arabic;
    std::array<platform::Ref<platform::Label>, GateQuestion::kDigits> slots;
    platform::Ref<platform::GameObject> window;

    void Update() override;

    // Opens the gate with a new question; `onPass` runs once the right digits are tapped.
    void Ask(std::function<void()> onPass) override;
    // A key of the keypad.
    void Digit(int digit);
    void Close();

    bool open() const;
    const GateQuestion& question() const { return mQuestion; }
    int entered() const { return mEntered; }

private:
    void newQuestion();
    void show();

    GateQuestion mQuestion;
    int mEntered = 0;
    std::function<void()> mOnPass;
    float mShake = 0;
};
