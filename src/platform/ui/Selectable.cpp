/*
 * Tracks a press in two flags, down and inside, and tints the target graphic to match. Sliding off
 * a held widget ends the pressed look, and sliding back restores it. Update repeats the tint, so a
 * change of interactability shows without a pointer event.
 */
#include "platform/ui/Selectable.h"

#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::effectiveInteractable(*gameObject());
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::Update() {
    applyTint();
}

void Selectable::OnDisable() {
    mDown = mInside = false;
    applyTint();
}

void Selectable::applyTint() {
    if (Graphic* g = targetGraphic.get())
        g->tint = !IsInteractable() ? disabledColor : isPressed() ? pressedColor : normalColor;
}

void Selectable::OnPointerDown(PointerEventData&) {
    // A press begun while interaction is off stays ignored, even if interaction is allowed before
    // release.
    mDown = IsInteractable();
    mInside = true;
    applyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    mDown = false;
    applyTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    mInside = true;
    applyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    mInside = false;
    applyTint();
}

} // namespace platform
