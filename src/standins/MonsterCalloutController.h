#pragma once
// Stand-in for the monster callout: it shows the stones one by one, takes the collected ones in the
// order they were picked, judges each against the request and ends the segment like the real one
// (without a thought bubble, voices or animations).
#include "platform/Component.h"
#include "platform/Ref.h"
#include "shell/TimerAction.h"

#include <deque>

class LetterController;

class MonsterCalloutController : public platform::Component {
public:
    enum class MonsterState { Idle, Eating, Eat };

    bool IsMouseOver = false;
    MonsterState state = MonsterState::Idle;
    // Seconds from a stone reaching the mouth to the eat animation's "EndEat" event.
    float eatAnimationTime = 0.5f;

    void Init();
    void SetMonsterState(MonsterState s) { state = s; }
    void StartPlay();
    void CollectSelectedLetters();
    void Eat(LetterController* letter);
    void OnEatDone() {}
    void Update() override;
    void OnDisable() override;

private:
    TimerAction showNextAction();
    void ShowNextLetter();
    std::deque<platform::Ref<LetterController>> mQueue;
    int mEatenInWord = 0;
};
