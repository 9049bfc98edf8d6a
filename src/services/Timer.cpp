#include "services/Timer.h"

#include "platform/Time.h"
#include "shared/PlayHost.h"

#include <algorithm>

void Timer::Awake() {
    if (!Instance) Instance = this;
}

void Timer::Update() {
    // The clock runs in paused frames too; a command due after a pause fires once and is restamped.
    mLastTimeNotPaused += platform::Time::deltaTime();
    auto* game = PlayHost::current();
    if (!game || game->isPaused()) return;
    for (size_t i = 0; i < mCommands.size(); ++i) {
        TimerCommand& c = mCommands[i];
        if (c.IsPause) continue;
        if (mLastTimeNotPaused - c.LastTimeInterval < c.Interval) continue;
        if (c.MaskState != GameState::None && c.MaskState != game->State()) continue;
        c.LastTimeInterval = mLastTimeNotPaused;
        // A copy: the action may remove its own command (the countdown does when time is up).
        TimerAction run = c.action;
        run();
    }
}

void Timer::Create(TimerCommand command) {
    mCommands.push_back(std::move(command));
}

void Timer::Remove(const TimerAction& action) {
    std::erase_if(mCommands, [&](const TimerCommand& c) { return c.action == action; });
}

void Timer::Pause(const TimerAction& action) {
    setPaused(action, true);
}

void Timer::Resume(const TimerAction& action) {
    setPaused(action, false);
}

void Timer::setPaused(const TimerAction& action, bool paused) {
    for (auto& c : mCommands)
        if (c.action == action) c.IsPause = paused;
}
