/*
 * Passes a pointer click on to the click event while the button is interactable.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

} // namespace platform
