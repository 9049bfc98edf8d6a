/*
 * Turns linear progress into eased progress: applyEase clamps the input, pins both ends, then
 * picks the curve. Apart from Bounce, each family is written only as its In shape; Out is that
 * shape turned around, 1 - in(1 - t), and InOut joins two half-size copies. Nothing here keeps
 * state between calls.
 */
#include "platform/anim/Ease.h"

#include "platform/Math.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr float kBack = 1.70158f;            // about a tenth of overshoot
constexpr float kBackInOut = kBack * 1.525f; // the same overshoot on each half

float outBounce(float t) {
    // Four parabolic hops, each lower than the last.
    constexpr float n = 7.5625f, d = 2.75f;
    // n is d squared, so this piece reaches exactly 1 at t = 1 / d.
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        // Moves t to the hop's lowest point. At either edge t is 0.5 / d away, giving 0.25 + 0.75
        // = 1, so neighbouring hops meet at 1; the later hops work the same way.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float inOut(float t, float (*in)(float)) {
    // The first half is the In curve at double speed and half height, the second its mirror image.
    // With inQuad, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float inQuad(float t) {
    return t * t;
}
float inCubic(float t) {
    return t * t * t;
}
float inQuart(float t) {
    return t * t * t * t;
}
float inQuint(float t) {
    return t * t * t * t * t;
}
float inSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float inExpo(float t) {
    // At 0 the power alone would give about 0.001 instead of 0.
    return t <= 0 ? 0 : std::pow(2.f, 10 * t - 10);
}
float inCirc(float t) {
    return 1 - std::sqrt(std::max(0.f, 1 - t * t));
}
float inBack(float t) {
    // The square outweighs the cube early on, which dips below 0: t = 0.5 gives about -0.088. The
    // factors differ by 1, so the curve ends at 1.
    return (kBack + 1) * t * t * t - kBack * t * t;
}
float inBackInOut(float t) {
    return (kBackInOut + 1) * t * t * t - kBackInOut * t * t;
}
float inElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    // The power grows to 1 while the sine swings once per 0.3 of t. At t = 1 the angle is -pi / 2,
    // so the curve ends at 1.
    return -std::pow(2.f, 10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
}
float inBounce(float t) {
    // Bounce is written from its Out side, so here In is the one turned around.
    return 1 - outBounce(1 - t);
}

} // namespace

float applyEase(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    // Pin the ends: the curves below land on them only up to rounding.
    if (t == 0) return 0;
    if (t == 1) return 1;
    // A value outside the enum matches no case and ends at the final return, as linear.
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return inQuad(t);
    case Ease::OutQuad:
        return 1 - inQuad(1 - t);
    case Ease::InOutQuad:
        return inOut(t, inQuad);
    case Ease::InCubic:
        return inCubic(t);
    case Ease::OutCubic:
        return 1 - inCubic(1 - t);
    case Ease::InOutCubic:
        return inOut(t, inCubic);
    case Ease::InQuart:
        return inQuart(t);
    case Ease::OutQuart:
        return 1 - inQuart(1 - t);
    case Ease::InOutQuart:
        return inOut(t, inQuart);
    case Ease::InQuint:
        return inQuint(t);
    case Ease::OutQuint:
        return 1 - inQuint(1 - t);
    case Ease::InOutQuint:
        return inOut(t, inQuint);
    case Ease::InSine:
        return inSine(t);
    case Ease::OutSine:
        return 1 - inSine(1 - t);
    case Ease::InOutSine:
        return inOut(t, inSine);
    case Ease::InExpo:
        return inExpo(t);
    case Ease::OutExpo:
        return 1 - inExpo(1 - t);
    case Ease::InOutExpo:
        return inOut(t, inExpo);
    case Ease::InCirc:
        return inCirc(t);
    case Ease::OutCirc:
        return 1 - inCirc(1 - t);
    case Ease::InOutCirc:
        return inOut(t, inCirc);
    case Ease::InBack:
        return inBack(t);
    case Ease::OutBack:
        return 1 - inBack(1 - t);
    case Ease::InOutBack:
        // inOut halves the height of its curve, and the overshoot with it, so this case needs the
        // stronger constant.
        return inOut(t, inBackInOut);
    case Ease::InElastic:
        return inElastic(t);
    case Ease::OutElastic:
        return 1 - inElastic(1 - t);
    case Ease::InOutElastic:
        return inOut(t, inElastic);
    case Ease::InBounce:
        return inBounce(t);
    case Ease::OutBounce:
        return outBounce(t);
    case Ease::InOutBounce:
        return inOut(t, inBounce);
    }
    return t;
}

const char* easeName(Ease ease) {
    // The order must match the enum in Ease.h, or names shift to the wrong eases.
    static const char* const names[] = {
        "Linear",    "InQuad",    "OutQuad",     "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic",
        "InQuart",   "OutQuart",  "InOutQuart",  "InQuint",   "OutQuint",  "InOutQuint", "InSine",
        "OutSine",   "InOutSine", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
        "InOutCirc", "InBack",    "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
        "InBounce",  "OutBounce", "InOutBounce",
    };
    // As unsigned, a negative value becomes huge, so one comparison catches both ends.
    auto i = static_cast<unsigned>(ease);
    return i < sizeof(names) / sizeof(names[0]) ? names[i] : "?";
}

} // namespace platform
