#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace platform {
class CanvasGroup;
}

// A ring that spreads out from where the child touched and fades away, then switches itself off.
class PointerCircle : public platform::Component {
public:
    PLATFORM_CLONEABLE(PointerCircle)

    // Scale gained and alpha lost per second.
    float SizeMultiplier = 2;
    float AlphaMultiplier = 0.75f;

    void OnEnable() override;
    void Update() override;

private:
    platform::Ref<platform::CanvasGroup> mGroup;
};
