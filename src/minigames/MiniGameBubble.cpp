/*
 * Passes a tap to UIMiniGame's Done unless the screen reports a drag.
 */
#include "minigames/MiniGameBubble.h"

#include "minigames/UIMiniGame.h"

void MiniGameBubble::OnPointerClick(platform::PointerEventData&) {
    if (auto* screen = UIMiniGame::Instance.get(); screen && !screen->IsDraged()) screen->Done();
}
