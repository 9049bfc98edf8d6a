/*
 * Keeps the contexts the game makes in a list whose last entry is the current one, and builds a
 * detached context on first need while that list is empty.
 */
#include "game/GameContext.h"

#include <algorithm>

GameContext::GameContext() {
    detached().reset();
    sLive.push_back(this);
}

GameContext::GameContext(Detached) : mLive(false) {}

void GameContext::loadAtAFixedPace() {
    loadClock = [read = 0]() mutable { return ++read * 0.001; };
}

GameContext::~GameContext() {
    // The detached context was never listed, so it has nothing to take out.
    if (mLive) std::erase(sLive, this);
}

std::unique_ptr<GameContext>& GameContext::detached() {
    static std::unique_ptr<GameContext> context;
    return context;
}

GameContext& GameContext::current() {
    if (!sLive.empty()) return *sLive.back();
    auto& slot = detached();
    if (!slot) slot.reset(new GameContext(Detached{}));
    return *slot;
}
