#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;

// A clip built in code: a length, a loop flag, a function that poses the object at a clip time, and
// named events at clip times. Clips are shared definitions; every player keeps its own time.
class AnimationClip {
public:
    struct Event {
        float time;
        std::string name;
    };
    using Sampler = std::function<void(GameObject& target, float time)>;

    AnimationClip() = default;
    AnimationClip(std::string name, float length, bool loop = false, Sampler sample = {});
    static std::shared_ptr<AnimationClip> make(std::string name, float length, bool loop = false,
                                               Sampler sample = {});

    std::string name;
    float length = 1;
    bool loop = false;
    Sampler sample;

    // Events stay sorted by time; two events at the same time fire in the order they were added.
    AnimationClip& addEvent(float time, std::string eventName);
    const std::vector<Event>& events() const { return mEvents; }

private:
    std::vector<Event> mEvents;
};

} // namespace platform
