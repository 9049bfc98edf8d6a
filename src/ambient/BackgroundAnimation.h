#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace platform {
class GameObject;
}

// Swings a screen's scenery in when the screen opens: it lies turned a quarter, then swings past its
// place, back a little and settles.
class BackgroundAnimation : public platform::Component {
public:
    PLATFORM_CLONEABLE(BackgroundAnimation)

    // The object that is turned; none: nothing swings.
    platform::Ref<platform::GameObject> ElementsGO;
    platform::Vec3 currentRotate{};

    // The angle it starts at, the wait before the swing, and the swing's angles and speeds (steps a
    // second).
    static constexpr float kStartAngle = 90;
    static constexpr float kDelay = 0.5f;
    struct Step {
        float angle, speed;
    };
    static constexpr Step kSwing[] = {{-10, 3}, {3.3f, 6}, {0, 6}};

    void OnEnable() override;
    void onCloned(const platform::CloneMap& map) override { map.remap(ElementsGO); }

private:
    platform::Routine Swing();
    platform::Routine TurnTo(float angle, float speed);
};
