/*
 * Steps a state machine whose definition sits in a shared controller, while parameter values,
 * current state and clip player are kept here. updateAll calls advance on the listed animators;
 * advance plays the clip, hands its events to receivers, then looks for a transition and enters
 * its target. enter bumps mGeneration, so code that runs across a callback can tell that the state
 * moved underneath it. Until setController supplies a definition there are no parameters or states
 * to find.
 */
#include "platform/anim/Animator.h"

#include "platform/ActiveList.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

#include <cmath>

namespace platform {

using Controller = AnimatorController;

// mValues runs parallel to the controller's parameters(), so it is refilled here and an index from
// parameterIndex can be used on it directly. A null controller leaves the animator idle with no
// state.
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    mController = std::move(controller);
    mValues.clear();
    mState = -1;
    mPlayer.reset();
    if (!mController) return;
    for (const auto& p : mController->parameters())
        mValues.push_back(p.defaultValue);
    enter(mController->defaultState(), 0);
}

int Animator::param(const std::string& name) const {
    int i = mController ? mController->parameterIndex(name) : -1;
    if (i < 0) {
        // Once per name: the same missing parameter is usually set every frame.
        if (mReportedMissing.insert(name).second)
            Log::warning("Animator on '" + (gameObject() ? gameObject()->name : std::string()) +
                         "' has no parameter '" + name + "'");
        return -1;
    }
    return i;
}

void Animator::SetInteger(const std::string& name, int value) {
    if (int i = param(name); i >= 0) mValues[size_t(i)] = float(value);
}
int Animator::GetInteger(const std::string& name) const {
    int i = param(name);
    return i >= 0 ? int(mValues[size_t(i)]) : 0;
}
// Bools and triggers share one store, so clearing a trigger with SetBool(false) works as content expects.
void Animator::SetBool(const std::string& name, bool value) {
    if (int i = param(name); i >= 0) mValues[size_t(i)] = value ? 1.f : 0.f;
}
bool Animator::GetBool(const std::string& name) const {
    int i = param(name);
    return i >= 0 && mValues[size_t(i)] != 0;
}
void Animator::SetTrigger(const std::string& name) {
    SetBool(name, true);
}
void Animator::ResetTrigger(const std::string& name) {
    SetBool(name, false);
}
bool Animator::hasParameter(const std::string& name) const {
    return mController && mController->parameterIndex(name) >= 0;
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
    int s = mController ? mController->stateIndex(stateName) : -1;
    if (s < 0) {
        Log::warning("Animator on '" + (gameObject() ? gameObject()->name : std::string()) +
                     "' has no state '" + stateName + "'");
        return;
    }
    enter(s, normalizedTime);
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    if (!mController || mState < 0) return none;
    return mController->states()[size_t(mState)].name;
}

// Re-entering the current state counts as a change too: the clip restarts and the generation
// grows. Posing at once keeps the old state's pose from lasting until the next advance.
void Animator::enter(int state, float normalizedTime) {
    ++mGeneration;
    mState = state;
    if (!mController || state < 0) {
        mPlayer.reset();
        return;
    }
    mPlayer.start(mController->states()[size_t(state)].clip, normalizedTime);
    mEnteredFresh = true;
    if (gameObject()) mPlayer.pose(*gameObject());
}

bool Animator::conditionsHold(const Controller::Transition& t) const {
    for (const auto& c : t.conditions) {
        int i = mController->parameterIndex(c.parameter);
        if (i < 0) return false;
        float v = mValues[size_t(i)];
        bool ok = false;
        switch (c.mode) {
        case Controller::Mode::If:
            ok = v != 0;
            break;
        case Controller::Mode::IfNot:
            ok = v == 0;
            break;
        case Controller::Mode::Greater:
            ok = v > c.threshold;
            break;
        case Controller::Mode::Less:
            ok = v < c.threshold;
            break;
        case Controller::Mode::Equals:
            ok = v == c.threshold;
            break;
        case Controller::Mode::NotEqual:
            ok = v != c.threshold;
            break;
        }
        if (!ok) return false;
    }
    return true;
}

// The first transition that passes wins, so the order of transitionsFrom is the priority.
const Controller::Transition* Animator::pickTransition(float fromNorm, float toNorm) const {
    for (const Controller::Transition* t : mController->transitionsFrom(mState)) {
        if (t->from == Controller::kAnyState && t->to == mState && !t->canTransitionToSelf) continue;
        if (t->hasExitTime) {
            bool reached;
            // An exit time of 1 or more stays reached once passed, so a transition whose
            // conditions fail at that moment can still be taken later.
            if (t->exitTime >= 1) {
                reached = toNorm >= t->exitTime;
            } else {
                // Below one the exit point comes round again on every loop.
                double k = std::ceil(double(fromNorm) - t->exitTime);
                // Going from 1.3 to 1.6 with exit time 0.5, k is ceil(0.8) = 1 and the point is
                // 1.5, which is reached.
                double at = k + t->exitTime;
                // A step that ended exactly on this point already offered it, so the next loop's
                // point is meant; right after entering, no step has offered it yet.
                if (at == fromNorm && !mEnteredFresh) at += 1;
                reached = at <= toNorm;
            }
            if (!reached) continue;
        }
        if (conditionsHold(*t)) return t;
    }
    return nullptr;
}

void Animator::advance(float seconds) {
    if (!mController || mState < 0 || !gameObject()) return;
    const auto& state = mController->states()[size_t(mState)];
    const unsigned generation = mGeneration;
    const float fromNorm = mPlayer.normalizedTime();
    GameObject& target = *gameObject();
    // Returning false drops the clip's remaining events for this step once a receiver has changed
    // the state or disabled this animator. ClipPlayer counts a negative speed product as zero, so
    // the clip then holds.
    mPlayer.advance(target, seconds * speed * state.speed, [&](const std::string& name) {
        ClipPlayer::dispatch(target, name);
        return generation == mGeneration && isActiveAndEnabled();
    });
    if (generation != mGeneration || !isActiveAndEnabled()) return; // an event changed the state
    const float toNorm = mPlayer.normalizedTime();
    const Controller::Transition* t = pickTransition(fromNorm, toNorm);
    mEnteredFresh = false;
    if (!t) return;
    // Just the triggers this transition tested are used up; others stay set for a later one. The
    // index needs no check, as conditionsHold has already refused missing parameters.
    for (const auto& c : t->conditions) {
        int i = mController->parameterIndex(c.parameter);
        if (mController->parameters()[size_t(i)].type == Controller::ParamType::Trigger)
            mValues[size_t(i)] = 0;
    }
    enter(t->to, 0);
}

void Animator::updateAll(float seconds) {
    ActiveList<Animator>::forEach([seconds](Animator& a) { a.advance(seconds); });
}

// Being listed is what gets this animator stepped by updateAll. Disabling leaves state, clip time
// and parameters alone, so it resumes where it stopped.
void Animator::OnEnable() {
    ActiveList<Animator>::add(this);
}
void Animator::OnDisable() {
    ActiveList<Animator>::remove(this);
}

} // namespace platform
