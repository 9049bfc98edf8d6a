#pragma once
#include "platform/Math.h"
#include "platform/anim/Ease.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace platform {

class GameObject;

struct TweenId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const TweenId&) const = default;
};

struct TweenOptions {
    Ease ease = Ease::Linear;
    float delay = 0; // seconds of game time before it starts; the start value is read when it starts
    std::function<void()> onComplete; // once, after the end value was set
};

// Moves, scales, turns or fades an object to a target over a duration of game time. A tween ends
// silently when its object is destroyed; cancelling never calls onComplete. Tweens started from a
// completion callback begin with the next frame.
class Tween {
public:
    static TweenId move(GameObject& target, Vec3 localPosition, float duration, TweenOptions options = {});
    static TweenId moveWorld(GameObject& target, Vec3 worldPosition, float duration,
                             TweenOptions options = {});
    static TweenId scale(GameObject& target, Vec3 localScale, float duration, TweenOptions options = {});
    static TweenId rotate(GameObject& target, Vec3 localEulerAngles, float duration,
                          TweenOptions options = {});
    // Fades the object's canvas group alpha, or else the alpha of its widget's or world sprite's colour.
    static TweenId fade(GameObject& target, float alpha, float duration, TweenOptions options = {});
    // Calls `setter` with the eased value each frame. With an owner, it ends when the owner is destroyed.
    static TweenId value(GameObject* owner, float from, float to, float duration,
                         std::function<void(float)> setter, TweenOptions options = {});

    static void cancel(TweenId id);
    static void cancel(GameObject* target);
    static bool isTweening(GameObject* target);
    static bool isRunning(TweenId id);
    static size_t count();

    // The animation system's step.
    static void update(float seconds);
};

} // namespace platform
