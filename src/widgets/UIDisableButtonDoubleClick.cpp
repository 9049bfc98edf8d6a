#include "widgets/UIDisableButtonDoubleClick.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"

// Switched off while it held the button back, it would never let go; so it lets go when it comes back.
void UIDisableButtonDoubleClick::OnEnable() {
    if (isDisable && button) button->interactable = true;
    isDisable = false;
}

void UIDisableButtonDoubleClick::Start() {
    button = GetComponent<platform::Button>();
    if (!button) {
        platform::Log::warning("Double-click guard on '" + gameObject()->name + "' finds no button");
        return;
    }
    button->onClick.AddListener([self = platform::Ref<UIDisableButtonDoubleClick>(this)] {
        if (self && self->isActiveAndEnabled()) self->onClick();
    });
}

void UIDisableButtonDoubleClick::onClick() {
    button->interactable = false;
    platform::Log::info("Button Clicked");
    isDisable = true;
    time = 0;
}

void UIDisableButtonDoubleClick::Update() {
    if (!isDisable) return;
    time += platform::Time::deltaTime();
    if (time < DisableSeconds) return;
    isDisable = false;
    if (button) button->interactable = true;
}
