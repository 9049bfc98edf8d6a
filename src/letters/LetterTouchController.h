/*
 * Declares the relay between the platform's pointer events and a letter, with two flags that track
 * how far the current gesture has come.
 */
#pragma once
#include "platform/Component.h"
#include "platform/PointerEvents.h"
#include "platform/Ref.h"

class LetterController;

// On the "Letter Stone" holder: hands the pointer to the stone inside, so that a drag starts at the press.
class LetterTouchController : public platform::Component,
                              public platform::IPointerDownHandler,
                              public platform::IPointerEnterHandler,
                              public platform::IBeginDragHandler,
                              public platform::IDragHandler,
                              public platform::IEndDragHandler,
                              public platform::IDropHandler {
public:
    // Set by the platform's drag start, not by the press; both flags are cleared together in
    // OnEndDrag.
    bool isDragBegin = false;
    bool isPointerDown = false;

    LetterController* letterController();

    void OnPointerDown(platform::PointerEventData& data) override;
    void OnPointerEnter(platform::PointerEventData& data) override;
    void OnBeginDrag(platform::PointerEventData& data) override;
    void OnDrag(platform::PointerEventData& data) override;
    void OnEndDrag(platform::PointerEventData& data) override;
    void OnDrop(platform::PointerEventData&) override {}

private:
    // Cached result of the search; go through letterController() because this is empty until the
    // first event asks for it.
    platform::Ref<LetterController> _letterController;
};
