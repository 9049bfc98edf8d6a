#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "services/TimerAction.h"
#include "shared/GameState.h"

#include <vector>

// Calls actions at fixed intervals while play is not paused, optionally only in one game state.
class Timer : public platform::Component {
public:
    class TimerCommand {
    public:
        TimerCommand(double lastTimeInterval, float interval, TimerAction act)
            : LastTimeInterval(lastTimeInterval), Interval(interval), action(std::move(act)) {}
        TimerCommand(double lastTimeInterval, float interval, TimerAction act, GameState maskState)
            : LastTimeInterval(lastTimeInterval), Interval(interval), action(std::move(act)),
              MaskState(maskState) {}

        double LastTimeInterval;
        float Interval;
        TimerAction action;
        bool IsPause = false;
        GameState MaskState = GameState::None;
    };

    static inline platform::Ref<Timer> Instance;

    void Awake() override;
    void Update() override;

    void Create(TimerCommand command);
    // Every command made from this action goes.
    void Remove(const TimerAction& action);
    void Pause(const TimerAction& action);
    void Resume(const TimerAction& action);

    // The scheduler's own clock; commands are stamped with it so they first fire one interval later.
    // It adds up in double, as game time does: in float, after days of play a frame would add nothing.
    double now() const { return mLastTimeNotPaused; }
    size_t commandCount() const { return mCommands.size(); }

private:
    void setPaused(const TimerAction& action, bool paused);

    std::vector<TimerCommand> mCommands;
    double mLastTimeNotPaused = 0;
};
