#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "services/TimerAction.h"

#include <cstdint>

namespace platform {
class Button;
class Image;
class CanvasGroup;
} // namespace platform

// The button that opens each segment: it runs through four steps of 1.5 seconds and then starts play by
// itself; a child who taps it earlier earns more bonus points the quicker the tap.
class StartButton : public platform::Component {
public:
    enum class StepColors : int32_t { t1 = 0, t2 = 1, t3 = 2, t4 = 3 };

    StepColors currentColor = StepColors::t1;
    bool isActive = false;
    // Scene parts; the button and the face on the same object are taken when none are set.
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Image> image;
    // The ring round the face, tinted per step and emptying as the step runs; may be none.
    platform::Ref<platform::Image> ring;

    float stepTime() const;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void StartLevel();
    void StopLevel();
    void onClick();
    void startPlay();

    void startFirstStep();
    void startStep(StepColors step);
    void OnStepDone();
    void playAnimation();
    void addRevinu();
    void addScorebubble(int score);

    TimerAction stepDoneAction();

private:
    void setPressable(bool pressable);
    double mStepStarted = 0;
};
