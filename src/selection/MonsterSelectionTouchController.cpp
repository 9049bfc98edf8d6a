/*
 * Forwards each pointer event to the matching callback and drops the event data, so a listener
 * that needs the position has to read it from the input itself; an unset callback is skipped.
 */
#include "selection/MonsterSelectionTouchController.h"

#include "platform/Transform.h"

void MonsterSelectionTouchController::OnEnable() {
    transform().localScale = platform::Vec3::one();
}

void MonsterSelectionTouchController::OnBeginDrag(platform::PointerEventData&) {
    if (onBeginDrag) onBeginDrag();
}

void MonsterSelectionTouchController::OnDrag(platform::PointerEventData&) {
    if (onDrag) onDrag();
}

void MonsterSelectionTouchController::OnEndDrag(platform::PointerEventData&) {
    if (onEndDrag) onEndDrag();
}

void MonsterSelectionTouchController::OnPointerClick(platform::PointerEventData&) {
    if (onPointerClick) onPointerClick();
}
