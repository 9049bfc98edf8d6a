#pragma once
#include "platform/Backend.h"
#include "platform/EngineContext.h"
#include "platform/EventSystem.h"
#include "platform/Scene.h"
#include "platform/ui/FocusNavigator.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

// Runs frames. One frame, always in this order:
//   1. input events (pointer state, then the event system's widget events)
//   2. fixed steps that are due (0.02 s of game time each)
//   3. per-frame updates in hierarchy order
//   4. engine systems (tweens, animation, particles, audio, web requests)
//   5. delayed calls that are due
//   6. routines that are due
//   7. end-of-frame destruction
//   8. render
// The engine owns all engine state through its context (see EngineContext): a new engine starts with
// fresh time, input, chance, log, caches, sound, store and analytics, and destroying it frees them.
class Engine {
public:
    explicit Engine(std::unique_ptr<Backend> backend);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current engine (see EngineContext), null when none lives.
    static Engine* instance() { return EngineContext::current().engine; }

    Scene& scene() { return *mScene; }
    Backend& backend() { return *mBackend; }
    EventSystem& events() { return mEvents; }
    FocusNavigator& focus() { return mFocus; }

    // Runs one frame of `delta` seconds (capped like a real engine caps a long stall).
    void step(float delta);
    // Systems run in phase 4, in the order they were added.
    void addSystem(std::function<void()> system);
    // Real-time loop until `keepGoing` says no or the window is closed.
    void run(const std::function<bool()>& keepGoing);

    static constexpr float kMaxDelta = 1.0f / 3.0f;
    static constexpr int kMaxFixedStepsPerFrame = 8;

private:
    // First, so that it is made before everything else and goes last.
    std::unique_ptr<EngineContext> mContext;
    std::unique_ptr<Backend> mBackend;
    std::unique_ptr<Scene> mScene;
    EventSystem mEvents;
    FocusNavigator mFocus;
    std::vector<std::function<void()>> mSystems;
    std::vector<InputEvent> mFrameEvents;
    float mFixedAccumulator = 0;
    bool mSoundHeld = false; // every sound paused while the window is away
};

} // namespace platform
