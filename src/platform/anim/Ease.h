#pragma once

namespace platform {

// Ease curves for tweens: each maps progress 0..1 to an eased 0..1 (Back and Elastic overshoot).
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// t is clamped to 0..1; every ease gives exactly 0 at 0 and 1 at 1.
float applyEase(Ease ease, float t);
const char* easeName(Ease ease);

} // namespace platform
