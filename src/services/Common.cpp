/*
 * Holds actions in a queue and runs them in the order they were added.
 */
#include "services/Common.h"

#include "shared/PlayHost.h"

void Common::Awake() {
    Instance = this;
}

void Common::Update() {
    auto* game = PlayHost::current();
    if (!game || game->isPaused() || mNonPauseActions.empty()) return;
    // Taken off the queue before it runs, so an action may safely add others.
    auto action = std::move(mNonPauseActions.front());
    mNonPauseActions.pop_front();
    if (action) action();
}

void Common::AddNonPauseAction(std::function<void()> action) {
    mNonPauseActions.push_back(std::move(action));
}
