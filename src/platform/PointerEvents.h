#pragma once
#include "platform/Math.h"
#include "platform/Ref.h"

namespace platform {

class GameObject;

// What a widget learns about the pointer when an event reaches it. Positions are screen pixels.
struct PointerEventData {
    Vec2 position{};
    Vec2 pressPosition{};
    Vec2 delta{};
    int pointerId = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    GameObject* pointerPress = nullptr;          // the object that took the press
    GameObject* pointerDrag = nullptr;           // the object being dragged
    GameObject* pointerEnter = nullptr;          // the object the pointer is over
    GameObject* pointerCurrentRaycast = nullptr; // the raycast target right under the pointer
    bool used = false;
    void Use() { used = true; }
};

// Components implement the events they want. An event goes to the raycast target under the pointer or,
// when that object has no handler for it, to the nearest parent that has one.
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData&) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData&) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData&) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData&) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData&) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData&) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData&) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData&) = 0;
};
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData&) = 0;
};

} // namespace platform
