/*
 * Shrinks a button while it is held and plays the flow's click sound, both only if the button is
 * interactable. Until btn is set, accepts() refuses and neither happens.
 */
#include "screens/InteractiveButton.h"

#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "screens/UIController.h"
#include "services/AudioController.h"

void InteractiveButton::Start() {
    btn = GetComponent<platform::Button>();
}

bool InteractiveButton::accepts() const {
    const platform::Button* button = btn.get();
    return button && button->IsInteractable();
}

void InteractiveButton::OnPointerDown(platform::PointerEventData&) {
    if (accepts()) transform().localScale = {kPressedScale, kPressedScale, kPressedScale};
}

// Restores the scale without asking accepts(), so a button disabled while held does not stay
// small.
void InteractiveButton::OnPointerUp(platform::PointerEventData&) {
    transform().localScale = platform::Vec3::one();
}

void InteractiveButton::OnPointerClick(platform::PointerEventData&) {
    if (!accepts()) return;
    auto* flow = UIController::Instance.get();
    auto* audio = AudioController::Instance.get();
    if (flow && audio && !flow->ClickSound.empty()) audio->PlaySound(flow->ClickSound, 1);
}
