#pragma once
#include "platform/Component.h"
#include "platform/anim/ClipPlayer.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Plays named clips one at a time, without a state machine. Events go to the object's
// IAnimationEventReceiver components, as with the Animator.
class LegacyAnimation : public Component {
public:
    PLATFORM_CLONEABLE(LegacyAnimation)

    // Registers a clip under a name (its own name when empty); the same name again replaces it.
    void addClip(std::shared_ptr<const AnimationClip> clip, std::string name = "");

    // The clip that plays when the component is enabled (with playAutomatically).
    std::string defaultClip;
    bool playAutomatically = false;
    float speed = 1;

    // Starts the named clip from its beginning, also when it was already playing. An unknown name is
    // logged and returns false.
    bool Play(const std::string& name);
    bool IsPlaying(const std::string& name) const;
    bool isPlaying() const;
    // Stops where it is: the object keeps its current pose.
    void Stop();

    void advance(float seconds);
    static void updateAll(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::pair<std::string, std::shared_ptr<const AnimationClip>>> mClips;
    std::string mPlaying;
    ClipPlayer mPlayer;
    unsigned mGeneration = 0;
};

} // namespace platform
