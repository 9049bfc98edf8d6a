/*
 * Drives the game by running one frame after another with this engine's context made current. run
 * measures real time and hands it to step, which feeds input to the event system or focus
 * navigator, advances the scene and the added systems, and renders last.
 */
#include "platform/Engine.h"

#include "platform/ProcessSignals.h"
#include "platform/WebRequest.h"
#include "platform/audio/AudioDevice.h"

#include <chrono>

namespace platform {

Engine::Engine(std::unique_ptr<Backend> backend)
    : mContext(std::make_unique<EngineContext>(*this)), mBackend(std::move(backend)),
      mScene(std::make_unique<Scene>()) {
    // Input writes to the current context, which is already this engine's because mContext is the
    // first member made.
    Input::setScreenSize(mBackend->screenSize());
}

Engine::~Engine() {
    // The scene's components say goodbye to this engine's lists, sounds and store, not another's.
    EngineContext::Scope scope(*mContext);
    mScene.reset();
    mSystems.clear();
}

void Engine::addSystem(std::function<void()> system) {
    mSystems.push_back(std::move(system));
}

void Engine::step(float delta) {
    EngineContext::Scope scope(*mContext);
    // Capped before Time sees it, so everything in the frame works with the shortened delta.
    if (delta > kMaxDelta) delta = kMaxDelta;
    Time::beginFrame(delta);

    // 1. input
    Input::beginFrame();
    Input::setScreenSize(mBackend->screenSize());
    mFrameEvents.clear();
    mBackend->pollEvents(mFrameEvents);
    mFocus.beginFrame(*mScene, mEvents);
    for (const InputEvent& e : mFrameEvents) {
        if (!Input::apply(e)) continue;
        // Relies on the enum order: FocusNext and every type after it go to the focus navigator.
        if (e.type >= InputEvent::Type::FocusNext)
            mFocus.handle(*mScene, mEvents, e);
        else
            mEvents.handle(*mScene, e);
    }
    // Nothing is heard from a window that is away.
    if (Input::isAway() != mSoundHeld) {
        // Acts only on a change, so the device is not told again in each frame.
        mSoundHeld = Input::isAway();
        AudioDevice::current().setAllPaused(mSoundHeld);
    }

    // 2. fixed steps
    mFixedAccumulator += Time::deltaTime();
    // With 0.33 s saved up and steps of 0.02 s, eight steps use 0.16 s. The 0.17 s left is more
    // than a step and is dropped below, so a stall is not caught up later; a remainder under one
    // step carries over.
    for (int n = 0; mFixedAccumulator >= Time::fixedDeltaTime() && n < kMaxFixedStepsPerFrame; ++n) {
        mFixedAccumulator -= Time::fixedDeltaTime();
        Time::beginFixedStep();
        mScene->runFixedUpdate();
        Time::endFixedStep();
    }
    if (mFixedAccumulator > Time::fixedDeltaTime()) mFixedAccumulator = 0;

    // 3.-7.
    mScene->runUpdate();
    for (auto& system : mSystems)
        system();
    WebRequest::pollAll();
    mScene->runInvokes();
    mScene->runRoutines();
    mScene->flushDestroyed();

    // 8.
    mBackend->render(*mScene);
}

void Engine::run(const std::function<bool()>& keepGoing) {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    while (keepGoing() && !Input::quitRequested() && !terminationRequested()) {
        if (takeShowRequest()) mBackend->showWindow();
        mBackend->waitForNextFrame();
        auto now = clock::now();
        float delta = std::chrono::duration<float>(now - last).count();
        last = now;
        step(delta);
    }
}

} // namespace platform
