#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

#include <array>

namespace platform {
class Image;
}

// The stars of a won level: its three children pop in one after another with a big overshoot, and the
// stars the level did not earn stay dark.
class UILevelWinStarsDisplay : public platform::Component {
public:
    platform::Ref<platform::Image> StarImage1, StarImage2, StarImage3;

    static constexpr std::array<float, 3> kDelays{0.6f, 0.75f, 1.0f};
    static constexpr float kSpeed = 8;

    void OnEnable() override;

private:
    platform::Routine popIn(platform::Ref<platform::GameObject> star, float delay);
};
