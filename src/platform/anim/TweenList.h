#pragma once
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/anim/Tween.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// The running tweens of one engine, in the order they were started.
struct TweenList {
    // One running tween. `begin` reads the start value once the delay is over; `apply` sets the value
    // at an eased progress (which Back and Elastic take beyond 0..1).
    struct Entry {
        uint64_t id = 0;
        Ref<GameObject> target;
        bool hasTarget = false;
        float duration = 0;
        float elapsed = 0;
        bool begun = false;
        bool dead = false;
        TweenOptions options;
        std::function<void()> begin;
        std::function<void(float)> apply;
    };

    std::vector<std::unique_ptr<Entry>> entries;
    uint64_t nextId = 1;
};

} // namespace platform
