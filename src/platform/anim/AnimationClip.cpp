/*
 * Builds clip definitions and keeps their event list sorted on insertion, so playback can report
 * events in time order by walking the list from the front.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

namespace platform {

AnimationClip::AnimationClip(std::string name_, float length_, bool loop_, Sampler sample_)
    : name(std::move(name_)), length(length_), loop(loop_), sample(std::move(sample_)) {}

std::shared_ptr<AnimationClip> AnimationClip::make(std::string name, float length, bool loop,
                                                   Sampler sample) {
    return std::make_shared<AnimationClip>(std::move(name), length, loop, std::move(sample));
}

AnimationClip& AnimationClip::addEvent(float time, std::string eventName) {
    // The search lands after events of equal time: adding 0.5 to 0.2, 0.5, 0.9 inserts at index 2.
    auto at = std::upper_bound(mEvents.begin(), mEvents.end(), time,
                               [](float t, const Event& e) { return t < e.time; });
    mEvents.insert(at, Event{time, std::move(eventName)});
    return *this;
}

} // namespace platform
