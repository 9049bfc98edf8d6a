#pragma once
#include "platform/Component.h"
#include "platform/PointerEvents.h"
#include "platform/Ref.h"
#include "platform/ui/UIEvent.h"

namespace platform {
class Button;
}

// Press feedback for a button: it shrinks a little while held and clicks when it acts.
class InteractiveButton : public platform::Component,
                          public platform::IPointerDownHandler,
                          public platform::IPointerUpHandler,
                          public platform::IPointerClickHandler,
                          public platform::IPointerEnterHandler,
                          public platform::IPointerExitHandler {
public:
    static constexpr float kPressedScale = 0.9f;

    platform::Ref<platform::Button> btn;
    // Lists for listeners of the pointer; nothing calls them yet.
    platform::UIEvent<> onPointerEnter, onPointerDown, onPointerExit, onPointerUp;

    void Start() override;
    void OnPointerDown(platform::PointerEventData&) override;
    void OnPointerUp(platform::PointerEventData&) override;
    void OnPointerClick(platform::PointerEventData&) override;
    void OnPointerEnter(platform::PointerEventData&) override {}
    void OnPointerExit(platform::PointerEventData&) override {}

private:
    bool accepts() const;
};
