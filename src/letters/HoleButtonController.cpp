/*
 * Passes pointer events on the mouth button to the subscriber list of the same kind, as long as a
 * current play exists and is interactable; otherwise they are dropped. Enter and down also need
 * the left button held.
 */
#include "letters/HoleButtonController.h"

#include "platform/Input.h"
#include "platform/Log.h"
#include "shared/PlayHost.h"

namespace {
bool interactable() {
    auto* game = PlayHost::current();
    return game && game->IsInteractable;
}
} // namespace

void HoleButtonController::call(const Subscribers& list, platform::PointerEventData& data) {
    // A subscriber may unsubscribe while it is called.
    const Subscribers copy = list;
    for (const auto& d : copy)
        if (d.fn) d.fn(data);
}

void HoleButtonController::OnPointerEnter(platform::PointerEventData& data) {
    // Only a drag that comes in counts, not a pointer passing by.
    if (!interactable() || !platform::Input::GetMouseButton(0)) return;
    platform::Log::info("OnPointerEnter");
    call(onPointerEnter, data);
}

void HoleButtonController::OnPointerDown(platform::PointerEventData& data) {
    if (interactable() && platform::Input::GetMouseButton(0)) call(onPointerDown, data);
}

void HoleButtonController::OnPointerExit(platform::PointerEventData& data) {
    // An exit in the very frame the button comes up is held back, so a release is not also
    // reported as a stone leaving the mouth.
    if (interactable() && !platform::Input::GetMouseButtonUp(0)) call(onPointerExit, data);
}

void HoleButtonController::OnPointerUp(platform::PointerEventData& data) {
    if (interactable()) call(onPointerUp, data);
}

void HoleButtonController::OnPointerClick(platform::PointerEventData& data) {
    if (interactable()) call(onPointerClick, data);
}
