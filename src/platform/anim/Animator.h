#pragma once
#include "platform/Component.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ClipPlayer.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform {

// Runs an animation state machine on its object. Parameters set during a frame are seen by the
// transitions in the same frame (the animation system runs after the per-frame updates). Each frame the
// current state's clip advances, its events go to the object's IAnimationEventReceiver components, and
// then at most one transition is taken; a trigger stays set until a transition that tests it is taken.
class Animator : public Component {
public:
    PLATFORM_CLONEABLE(Animator)

    void setController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return mController; }

    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool hasParameter(const std::string& name) const;

    // Jumps to a state at once; an unknown name is logged and changes nothing.
    void Play(const std::string& stateName, float normalizedTime = 0);
    const std::string& currentStateName() const;
    bool isInState(const std::string& name) const { return currentStateName() == name; }
    float normalizedTime() const { return mPlayer.normalizedTime(); }

    float speed = 1;

    // The animation system's step.
    void advance(float seconds);
    static void updateAll(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    int param(const std::string& name) const;
    void enter(int state, float normalizedTime);
    bool conditionsHold(const AnimatorController::Transition& t) const;
    const AnimatorController::Transition* pickTransition(float fromNorm, float toNorm) const;

    std::shared_ptr<const AnimatorController> mController;
    std::vector<float> mValues;
    int mState = -1;
    bool mEnteredFresh = false;
    unsigned mGeneration = 0; // grows on every state change, so event callbacks can tell
    mutable std::set<std::string> mReportedMissing;
    ClipPlayer mPlayer;
};

} // namespace platform
