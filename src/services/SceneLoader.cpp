/*
 * Start launches the background load and a coroutine that polls it each frame, while Update
 * advances the `time` which that coroutine compares with the minimum.
 */
#include "services/SceneLoader.h"

#include "platform/Routine.h"
#include "platform/Time.h"
#include "platform/ui/Label.h"

#include <cmath>

void SceneLoader::Start() {
    if (auto* text = loadingText.get()) text->text = "Loading...";
    if (!loadScene) return;
    mLoading = loadScene(scene);
    // The object comes in as a parameter because the coroutine frame copies parameters; a lambda
    // capture would die with the temporary closure once this statement ends.
    StartCoroutine([](SceneLoader* self) -> platform::Routine {
        auto done = [self] { return self->mLoading.isDone && self->mLoading.isDone(); };
        while (!done() && self->time < self->minimumTime)
            co_await platform::NextFrame();
        if (self->mLoading.allowSceneActivation) self->mLoading.allowSceneActivation();
    }(this));
}

void SceneLoader::Update() {
    if (auto* text = loadingText.get()) {
        // Ping-pong over 1: from clear to solid and back every two seconds.
        float phase = std::fmod(platform::Time::time(), 2.f);
        text->color.a = phase <= 1 ? phase : 2 - phase;
    }
    time += platform::Time::deltaTime();
}
