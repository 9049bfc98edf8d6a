#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

#include <functional>
#include <string>

namespace platform {
class Label;
}

// In a loading scene of its own: shows a pulsing "Loading..." while the next scene loads in the
// background, and lets that scene take over once it is loaded or the minimum time has passed.
class SceneLoader : public platform::Component {
public:
    // A scene loading in the background, held back until activation is allowed.
    struct Loading {
        std::function<bool()> isDone;
        std::function<void()> allowSceneActivation;
    };

    float minimumTime = 5;
    std::string scene;
    platform::Ref<platform::Label> loadingText;
    // Starts loading a scene by name; set by whoever builds the loading scene.
    std::function<Loading(const std::string&)> loadScene;
    float time = 0;

    void OnEnable() override { time = 0; }
    void Start() override;
    void Update() override;

private:
    Loading mLoading;
};
