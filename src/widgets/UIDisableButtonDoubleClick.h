#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace platform {
class Button;
}

// Keeps a quick second tap from pressing a button twice: after a click the button on this object is not
// interactive for `DisableSeconds`.
class UIDisableButtonDoubleClick : public platform::Component {
public:
    PLATFORM_CLONEABLE(UIDisableButtonDoubleClick)

    float DisableSeconds = 1;
    platform::Ref<platform::Button> button;
    bool isDisable = false;
    float time = 0;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void onCloned(const platform::CloneMap& map) override { map.remap(button); }

private:
    void onClick();
};
