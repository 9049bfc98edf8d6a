/*
 * Turns the platform's pointer interfaces into four assignable callbacks, so a screen can react to
 * gestures without implementing those interfaces itself.
 */
#pragma once
#include "platform/Component.h"
#include "platform/PointerEvents.h"

#include <functional>

// Relays the drags and taps on the selection screen's open area to whoever listens.
class MonsterSelectionTouchController : public platform::Component,
                                        public platform::IBeginDragHandler,
                                        public platform::IDragHandler,
                                        public platform::IEndDragHandler,
                                        public platform::IPointerClickHandler {
public:
    // An empty slot means that gesture is ignored. A listener that captures a raw pointer has to
    // empty its slot before the captured object goes.
    std::function<void()> onBeginDrag, onDrag, onEndDrag, onPointerClick;

    void OnEnable() override;
    void OnBeginDrag(platform::PointerEventData&) override;
    void OnDrag(platform::PointerEventData&) override;
    void OnEndDrag(platform::PointerEventData&) override;
    void OnPointerClick(platform::PointerEventData&) override;
};
