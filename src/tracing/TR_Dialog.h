#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace platform {
class Animator;
}

// A dialog of the tracing scene that slides on and off over a white veil (the object "WhiteArea").
class TR_Dialog : public platform::Component {
public:
    PLATFORM_CLONEABLE(TR_Dialog)

    platform::Ref<platform::Animator> animator;
    bool visible = false;
    platform::Ref<platform::Animator> whiteAreaAnimator;

    void Start() override;
    void Show();
    void Hide();
};
