/*
 * Builds the definition an Animator runs: parameters, states and transitions, looked up by name
 * and then used by index. mTransitions owns the transitions, while mByState holds for each state
 * pointers to those that may leave it, so a step reads one ready list. States have to be added
 * before the transitions that name them, and parameters before an Animator takes the controller,
 * since it copies the defaults at that moment.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/Log.h"

namespace platform {

using Transition = AnimatorController::Transition;

// The name is not checked here; while the controller has no such parameter, Animator treats the
// condition as failed and does not take the transition.
Transition& Transition::when(std::string parameter, Mode mode, float threshold) {
    conditions.push_back({std::move(parameter), mode, threshold});
    return *this;
}
Transition& Transition::exitAt(float normalizedTime) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
}
Transition& Transition::toSelf(bool allowed) {
    canTransitionToSelf = allowed;
    return *this;
}

void AnimatorController::addParameter(std::string name, ParamType type, float value) {
    if (parameterIndex(name) >= 0) {
        Log::warning("AnimatorController: parameter '" + name + "' is defined twice");
        return;
    }
    mParameters.push_back({std::move(name), type, value});
}
void AnimatorController::addInt(std::string name, int v) {
    addParameter(std::move(name), ParamType::Int, float(v));
}
void AnimatorController::addBool(std::string name, bool v) {
    addParameter(std::move(name), ParamType::Bool, v ? 1.f : 0.f);
}
void AnimatorController::addTrigger(std::string name) {
    addParameter(std::move(name), ParamType::Trigger, 0);
}

int AnimatorController::addState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
    mStates.push_back({std::move(name), std::move(clip), speed});
    int index = int(mStates.size()) - 1;
    if (mDefault < 0) mDefault = index;
    // Each state's list starts with the from-any transitions known so far.
    std::vector<const Transition*> list;
    for (const auto& t : mTransitions)
        if (t.from == kAnyState) list.push_back(&t);
    // mByState grows in step with mStates, so one index serves both.
    mByState.push_back(std::move(list));
    return index;
}

Transition& AnimatorController::addTransitionIndex(int from, const std::string& to) {
    int target = stateIndex(to);
    if (target < 0) {
        Log::warning("AnimatorController: transition to a missing state '" + to + "'");
        // Reset on each use, so conditions chained onto an earlier discarded transition do not
        // pile up.
        mDiscarded = Transition{};
        return mDiscarded;
    }
    // A deque leaves its elements in place when it grows at the end; the pointers in mByState and
    // the references handed out depend on that.
    Transition& t = mTransitions.emplace_back();
    t.from = from;
    t.to = target;
    if (from == kAnyState) {
        // From-any transitions go before every state's own ones.
        for (auto& list : mByState) {
            // With [any1, own1] in a list, a new any2 lands between the two.
            auto at = list.begin();
            while (at != list.end() && (*at)->from == kAnyState)
                ++at;
            list.insert(at, &t);
        }
    } else {
        mByState[size_t(from)].push_back(&t);
    }
    return t;
}

Transition& AnimatorController::addTransition(const std::string& from, const std::string& to) {
    int source = stateIndex(from);
    if (source < 0) {
        Log::warning("AnimatorController: transition from a missing state '" + from + "'");
        mDiscarded = Transition{};
        return mDiscarded;
    }
    return addTransitionIndex(source, to);
}

Transition& AnimatorController::addAnyStateTransition(const std::string& to) {
    return addTransitionIndex(kAnyState, to);
}

int AnimatorController::stateIndex(const std::string& name) const {
    for (size_t i = 0; i < mStates.size(); ++i)
        if (mStates[i].name == name) return int(i);
    return -1;
}

int AnimatorController::parameterIndex(const std::string& name) const {
    for (size_t i = 0; i < mParameters.size(); ++i)
        if (mParameters[i].name == name) return int(i);
    return -1;
}

// An index outside the states gets a shared empty list, static so that the reference outlives the
// call.
const std::vector<const Transition*>& AnimatorController::transitionsFrom(int state) const {
    static const std::vector<const Transition*> none;
    if (state < 0 || size_t(state) >= mByState.size()) return none;
    return mByState[size_t(state)];
}

} // namespace platform
