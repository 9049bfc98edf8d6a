#pragma once
#include "content/GameType.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <cstdint>

class Tutorial;
namespace platform {
class GameObject;
}

// Owns the pointing hand, the panel that holds the ghost stones of a demonstration, and at most one
// running Tutorial. The hand and the panel outlive every tutorial.
class TutorialController : public platform::Component {
public:
    enum class TutorialState : int32_t { Inactive = 0, InGame = 1, Pointing = 2 };

    static inline platform::Ref<TutorialController> Instance;

    // The hand; its children are switched on while it rests on a point.
    platform::Ref<platform::GameObject> tutorialHandImage;
    // Receives the ghost copies of the stones the hand carries.
    platform::Ref<platform::GameObject> PanelTutorial;
    platform::Ref<platform::GameObject> startButton;
    platform::Ref<platform::GameObject> clone;
    platform::Ref<Tutorial> currentTutorial;

    TutorialState getState() const;

    void Awake() override { Instance = this; }
    void Start() override;

    // The gameplay demonstration: ghost stones carried into the monster's mouth until the child acts.
    void StartTutorial();
    // The mini-games: the hand starts at the monster's hole; count to ten carries its first number.
    void StartTutorial(GameType gameType);
    // The petting game: the hand strokes across the zone, again and again.
    void StartTutorial(platform::GameObject* zone);
    void EndTutorial();
    // Shows the hand at a local point inside `parent` (the hand's own layer on the canvas when none).
    // Pointing makes a new tutorial whose hand bobs there; a still hand leaves any tutorial alone.
    void PointAt(platform::Vec2 at, bool startPointing, platform::GameObject* parent = nullptr);

    // Where the hand lives when no one points it elsewhere.
    platform::GameObject* handHome();

private:
    Tutorial* replaceTutorial();
    void stopTutorial();
    void startAtMonsterHole();
    void rememberHome();

    platform::Ref<platform::GameObject> mHandHome;
    int mHandHomeIndex = -1;
};
