#pragma once
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace platform {

// A pressable widget: a click (press and release over it without a drag) calls `onClick` while the
// button is interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    PLATFORM_CLONEABLE(Button)

    UIEvent<> onClick;

    void OnPointerClick(PointerEventData&) override;
};

} // namespace platform
