#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/anim/IAnimationEventReceiver.h"

namespace platform {
class Animator;
class GameObject;
} // namespace platform

// The "well done" picture shown for a second when a letter is finished. Its state machine shows it while
// the flag "Running" is set; its clip calls "ShowEffect" when the stars have landed.
class TR_WinDialog : public platform::Component, public platform::IAnimationEventReceiver {
public:
    PLATFORM_CLONEABLE(TR_WinDialog)

    // Kept for content that names it; the dialog shows no star count.
    enum class StarsNumber { ONE = 0, TWO = 1, THREE = 2 };

    platform::Ref<platform::Animator> WinDialogAnimator;

    void Start() override;
    void OnEnable() override { Hide(); }
    void OnAnimationEvent(const std::string& name) override;

    void Show();
    void Hide();
    // Half a second later the star's child "Effect" starts to sparkle.
    void ShowEffect(platform::GameObject* fadingStar);
};
