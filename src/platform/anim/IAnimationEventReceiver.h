#pragma once
#include <string>

namespace platform {

// A component that hears the named events of the clips played on its own object.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& name) = 0;
};

} // namespace platform
