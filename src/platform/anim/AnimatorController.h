#pragma once
#include "platform/anim/AnimationClip.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The shared definition of an animation state machine: parameters with defaults, states that play clips,
// and transitions between them. Every Animator that uses it keeps its own parameter values and state.
class AnimatorController {
public:
    enum class ParamType { Int, Float, Bool, Trigger };
    struct Parameter {
        std::string name;
        ParamType type;
        float defaultValue = 0;
    };
    // Equals, NotEqual, Greater and Less compare an int or float; If and IfNot test a bool or trigger.
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    struct Condition {
        std::string parameter;
        Mode mode;
        float threshold = 0;
    };
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1;
    };
    static constexpr int kAnyState = -1;

    // All conditions must hold. With an exit time the transition also waits until the state's normalized
    // time reaches it (below 1 it is offered again at that point of every loop). Transitions are instant.
    struct Transition {
        int from = kAnyState;
        int to = 0;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1;
        bool canTransitionToSelf = true; // only matters for transitions from any state

        Transition& when(std::string parameter, Mode mode, float threshold = 0);
        Transition& exitAt(float normalizedTime);
        Transition& toSelf(bool allowed);
    };

    void addInt(std::string name, int defaultValue = 0);
    void addBool(std::string name, bool defaultValue = false);
    void addTrigger(std::string name);

    // The first state added is the default one.
    int addState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1);

    // Both states must exist; the reference stays valid while the controller lives.
    Transition& addTransition(const std::string& from, const std::string& to);
    Transition& addAnyStateTransition(const std::string& to);

    int stateIndex(const std::string& name) const;
    int parameterIndex(const std::string& name) const;
    int defaultState() const { return mDefault; }
    const std::vector<State>& states() const { return mStates; }
    const std::vector<Parameter>& parameters() const { return mParameters; }
    // From-any transitions first, then the state's own, each group in the order it was added.
    const std::vector<const Transition*>& transitionsFrom(int state) const;

private:
    void addParameter(std::string name, ParamType type, float value);
    Transition& addTransitionIndex(int from, const std::string& to);

    std::vector<Parameter> mParameters;
    std::vector<State> mStates;
    std::deque<Transition> mTransitions;
    std::vector<std::vector<const Transition*>> mByState; // index 0: none (unknown state)
    Transition mDiscarded; // handed back for a transition to a missing state; never taken
    int mDefault = -1;
};

} // namespace platform
