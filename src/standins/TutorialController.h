#pragma once
// Stand-in for the tutorial: level play only ends, starts and points it.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

class TutorialController : public platform::Component {
public:
    static inline platform::Ref<TutorialController> Instance;
    void Awake() override { Instance = this; }
    platform::Ref<platform::GameObject> tutorialHandImage;
    int ended = 0, started = 0;
    void EndTutorial() { ++ended; }
    void StartTutorial() { ++started; }
    void PointAt(platform::Vec2, bool /*loop*/) {}
};
