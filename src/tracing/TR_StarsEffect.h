#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <string>

namespace platform {
class GameObject;
}

// Makes a burst of stars where it stands, for a clip event or a button in the tracing scene.
class TR_StarsEffect : public platform::Component {
public:
    PLATFORM_CLONEABLE(TR_StarsEffect)

    // Resource path of the star burst template; empty for none.
    std::string starsEffectPrefab;
    float starEffectZPosition = -5;
    platform::Ref<platform::GameObject> starsEffectParent;

    void CreateStarsEffect();

private:
    platform::Vec3 mPosition{};
};
