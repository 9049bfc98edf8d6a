#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/PointerEvents.h"
#include "platform/Ref.h"
#include "platform/ui/Graphic.h"

namespace platform {

// Base of the widgets a child presses (buttons, sliders). It reacts only while `interactable` and every
// canvas group above allows interaction, and tints its target graphic as feedback: darker while held
// down, faded while not interactable.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable = true;
    // Tinted as feedback; the graphic on the same object when none is set.
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::white();
    Color pressedColor = Color::rgb255(200, 200, 200);
    Color disabledColor = Color::rgb255(200, 200, 200, 128);

    bool IsInteractable() const;
    bool isPressed() const { return mDown && mInside; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData&) override;
    void OnPointerUp(PointerEventData&) override;
    void OnPointerEnter(PointerEventData&) override;
    void OnPointerExit(PointerEventData&) override;

    void onCloned(const CloneMap& map) override { map.remap(targetGraphic); }

protected:
    void applyTint();

private:
    bool mDown = false, mInside = false;
};

} // namespace platform
