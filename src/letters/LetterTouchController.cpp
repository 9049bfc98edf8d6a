/*
 * Relays the holder's pointer events to the letter below it, and starts the letter's drag at the
 * press instead of waiting for the platform's own drag event.
 */
#include "letters/LetterTouchController.h"

#include "letters/LetterController.h"
#include "platform/GameObject.h"

// Searched on first use and then kept; an empty reference leads to a new search, and callers must
// accept null.
LetterController* LetterTouchController::letterController() {
    if (!_letterController) _letterController = gameObject()->GetComponentInChildren<LetterController>(true);
    return _letterController.get();
}

void LetterTouchController::OnPointerDown(platform::PointerEventData& data) {
    isPointerDown = true;
    if (auto* letter = letterController()) {
        letter->OnPointerDown(&data);
        letter->OnBeginDrag(&data);
    }
}

void LetterTouchController::OnPointerEnter(platform::PointerEventData& data) {
    // Covers the gap between the press and the platform's drag start.
    if (isPointerDown && !isDragBegin)
        if (auto* letter = letterController()) letter->OnDrag(&data);
}

void LetterTouchController::OnBeginDrag(platform::PointerEventData&) {
    isDragBegin = true;
}

void LetterTouchController::OnDrag(platform::PointerEventData& data) {
    if (auto* letter = letterController()) letter->OnDrag(&data);
}

void LetterTouchController::OnEndDrag(platform::PointerEventData& data) {
    isDragBegin = false;
    isPointerDown = false;
    if (auto* letter = letterController()) letter->OnEndDrag(&data);
}
