#pragma once
#include "platform/Component.h"
#include "platform/PointerEvents.h"

// The bubble over the monster in front: a tap on it picks the monster, as a tap on the screen does.
class MiniGameBubble : public platform::Component, public platform::IPointerClickHandler {
public:
    void OnPointerClick(platform::PointerEventData&) override;
};
