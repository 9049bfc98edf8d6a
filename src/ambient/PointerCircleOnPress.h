#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace platform {
class GameObject;
}

// Starts its ring afresh wherever the child puts a finger down, so every touch answers with a ripple
// even where there is nothing to press. Not while play is paused.
class PointerCircleOnPress : public platform::Component {
public:
    PLATFORM_CLONEABLE(PointerCircleOnPress)

    // The ring: an object with a PointerCircle and a canvas group, under this one.
    platform::Ref<platform::GameObject> circle;

    void Update() override;
    void onCloned(const platform::CloneMap& map) override { map.remap(circle); }
};
