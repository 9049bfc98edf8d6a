/*
 * Restarts one shared ring at the pointer on a press, so a new press cuts short a ripple still
 * fading.
 */
#include "ambient/PointerCircleOnPress.h"

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "shared/PlayHost.h"

void PointerCircleOnPress::Update() {
    platform::GameObject* ring = circle.get();
    if (!ring || !platform::Input::GetMouseButtonDown()) return;
    if (const PlayHost* play = PlayHost::current(); play && play->isPaused()) return;
    const platform::Vec2 at = platform::Canvas::screenToCanvas(platform::Input::mousePosition());
    // Off before on, so a ring still showing is activated afresh, with its place, scale and alpha
    // already reset.
    ring->SetActive(false);
    ring->transform.localPosition = {at.x, at.y, ring->transform.localPosition.z};
    ring->transform.localScale = {1, 1, 1};
    if (auto* group = ring->GetComponent<platform::CanvasGroup>()) group->alpha = 1;
    ring->SetActive(true);
}
