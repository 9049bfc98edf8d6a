#pragma once
#include "platform/Input.h"
#include "platform/Ref.h"

#include <vector>

namespace platform {

class Button;
class EventSystem;
class GameObject;
class Scene;

// The keyboard's focus: one of the buttons a pointer could press now (interactable, shown, and the
// top-most thing at its centre, so a popup's dim hides the screen beneath it). Tab and Shift-Tab go
// through them in reading order, an arrow to the nearest one that way, and a press is a tap at the
// focused button's centre, through the same events as a pointer's, so the game sees a click.
class FocusNavigator {
public:
    // Reads a Focus event; a press's release follows in the next frame, as a finger's would.
    void handle(Scene& scene, EventSystem& events, const InputEvent& e);
    // The release of a press made in the previous frame; called at the start of every frame's input.
    void beginFrame(Scene& scene, EventSystem& events);
    GameObject* focused() const { return mFocused.get(); }
    // The buttons the focus can reach now, in reading order.
    static std::vector<Button*> reachable(Scene& scene, const EventSystem& events);

private:
    // The ring a child sees around the focused button: a child of the button, so it moves and goes with it.
    void showRing();
    void move(Scene& scene, EventSystem& events, const InputEvent& e);
    Ref<GameObject> mFocused, mRing;
    bool mReleaseDue = false;
    Vec2 mPressedAt{};
};

} // namespace platform
