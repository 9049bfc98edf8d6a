#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

#include <deque>
#include <functional>

// Runs queued actions one per frame, as soon as play is not paused.
class Common : public platform::Component {
public:
    static inline platform::Ref<Common> Instance;

    void Awake() override;
    void Update() override;

    void AddNonPauseAction(std::function<void()> action);
    size_t pendingCount() const { return mNonPauseActions.size(); }

private:
    std::deque<std::function<void()>> mNonPauseActions;
};
