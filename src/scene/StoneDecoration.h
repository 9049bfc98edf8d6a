#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

#include <vector>

namespace platform {
class GameObject;
class Image;
} // namespace platform

// A stone's shadow and shine belong to its face and are drawn only while the face is. The letter shows
// and hides its face, outline and text itself; this keeps the rest of the stone in step, so a stone that
// is not shown (waiting to pop out of the hole, or on its path before its turn) draws nothing.
class StoneDecoration : public platform::Component {
public:
    PLATFORM_CLONEABLE(StoneDecoration)

    platform::Ref<platform::Image> face;
    // Built switched off: a stone starts hidden.
    std::vector<platform::Ref<platform::GameObject>> layers;

    void Update() override;
    void onCloned(const platform::CloneMap& map) override;
};
