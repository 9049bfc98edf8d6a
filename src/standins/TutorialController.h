#pragma once
// Stand-in for the tutorial: level play only ends, starts and points it; pointing shows the hand.
#include "minigames/MiniGameController.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

class TutorialController : public platform::Component {
public:
    static inline platform::Ref<TutorialController> Instance;
    void Awake() override { Instance = this; }
    platform::Ref<platform::GameObject> tutorialHandImage;
    int ended = 0, started = 0;
    bool pointing = false;
    platform::Vec2 pointedAt{};
    void EndTutorial() {
        ++ended;
        pointing = false;
        if (auto* hand = tutorialHandImage.get()) hand->SetActive(false);
    }
    void StartTutorial() { ++started; }
    // The mini-games' demonstrations: by game type (count to ten), and a swipe over a petting zone.
    void StartTutorial(MiniGameController::GameType) { ++started; }
    void StartTutorial(platform::GameObject*) { ++started; }
    // Shows the hand at a local position, inside `parent` when one is given.
    void PointAt(platform::Vec2 at, bool start, platform::GameObject* parent = nullptr) {
        pointedAt = at;
        pointing = start;
        auto* hand = tutorialHandImage.get();
        if (!hand) return;
        if (parent) hand->SetParent(parent);
        hand->transform.localPosition = platform::Vec3{at};
        hand->SetActive(true);
    }
};
