#pragma once
#include "platform/Input.h"
#include "platform/PointerEvents.h"
#include "platform/Ref.h"

#include <map>

namespace platform {

class Scene;
class GameObject;

// Routes each pointer to the widgets under it. The target is the top-most raycast target (an active
// Graphic with raycastTarget, under canvas groups that block raycasts) in draw order. Per pointer:
//   down   to the target, or the nearest parent with a down handler (else a click handler): the press;
//   enter/exit as the pointer moves between objects, to every object of the chain that changed;
//   a drag begins once the pointer has moved `dragThreshold` reference pixels from the press, on the
//          nearest object above the target with a drag handler; the drag's events all go to it; a press
//          held by another object gets its up at once and loses its click;
//   up     to the press; click when released over the press with no drag; drop to the nearest drop
//          handler under the pointer when a drag ends there; then end drag.
class EventSystem {
public:
    // Screen pixels to canvas units for the default canvas; see Canvas for the rule.
    static Vec2 screenToCanvas(Vec2 screen);
    static Vec2 canvasToScreen(Vec2 canvas);

    // In reference pixels, so the same finger motion starts a drag on any screen size.
    float dragThreshold = 10;
    // A developer aid: every click is logged as "Click on '<object name>'".
    bool traceClicks = false;

    void handle(Scene& scene, const InputEvent& e);
    // The top-most raycast target under a screen point, or null.
    GameObject* raycast(Scene& scene, Vec2 screen) const;
    // Drops every press and drag, e.g. when the scene is cleared.
    void reset() { mPointers.clear(); }

private:
    struct Pointer {
        PointerEventData data;
        Ref<GameObject> hit, press, drag, enter;
        bool down = false;
    };
    void moved(Pointer& p);
    void enterExit(Pointer& p, GameObject* target);
    void fill(Pointer& p);
    std::map<int, Pointer> mPointers;
};

} // namespace platform
