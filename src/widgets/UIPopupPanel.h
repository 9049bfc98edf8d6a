#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace platform {
class GameObject;
class Image;
class Transform;
} // namespace platform

// A popup whose parts pop in with a small overshoot when it is switched on: the window first, quickly,
// then the other children one after another. Child 0 is the background and never moves; child 1 holds
// the window image.
class UIPopupPanel : public platform::Component {
public:
    PLATFORM_CLONEABLE(UIPopupPanel)

    // The popup's window; the image on child 1 when not set.
    platform::Ref<platform::Image> windowImage;

    void OnEnable() override;

    // Pops the children out from the last one down to child 1; the panel switches off as soon as the
    // first of them has shrunk away (the last child, which starts at once).
    void PopOut();
    // Pops one object in or out after `delay` seconds at `speed` steps a second; nothing for none.
    // Popping out this way leaves the panel on.
    void PopInAny(platform::Transform* target, float delay, float speed);
    void PopOutAny(platform::Transform* target, float delay, float speed);
    void Popup() {}

    void onCloned(const platform::CloneMap& map) override { map.remap(windowImage); }

private:
    platform::Routine popIn(platform::Ref<platform::GameObject> target, float delay, float speed);
    platform::Routine popOut(platform::Ref<platform::GameObject> target, float delay, float speed,
                             bool switchPanelOff);
};
