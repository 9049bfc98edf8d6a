#pragma once
#include "platform/Input.h"
#include "platform/PointerEvents.h"
#include "platform/Ref.h"

#include <functional>

namespace platform {

class Scene;
class GameObject;

// Routes the primary pointer's presses to the widget under it.
class EventSystem {
public:
    // Screen pixels to canvas units: the reference canvas scaled to fit the window, aspect kept.
    static Vec2 screenToCanvas(Vec2 screen);
    static Vec2 canvasToScreen(Vec2 canvas);
    static Vec2 referenceCanvasSize() { return {1280, 800}; }

    void handle(Scene& scene, const InputEvent& e);
    // The top-most object under a screen point that takes pointer events.
    GameObject* raycast(Scene& scene, Vec2 screen) const;

private:
    Ref<GameObject> mPressed;
    PointerEventData mData;
};

} // namespace platform
