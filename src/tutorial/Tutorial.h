#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "tutorial/TutorialController.h"

#include <vector>

class LetterController;
namespace platform {
class GameObject;
}

// One run of the hand: the bobbing at a point, and the demonstrations of level play, count to ten and
// petting. It lives on the tutorial controller's object; destroying it stops the run and takes its
// ghost copies with it.
class Tutorial : public platform::Component {
public:
    using TutorialState = TutorialController::TutorialState;

    platform::Ref<platform::GameObject> startButton;
    platform::Ref<platform::GameObject> tutorialHandImage;
    TutorialState State = TutorialState::Inactive;
    float PointingSpeedMultiplier = 1.5f;
    float MovingSpeedMultiplier = 2;
    float counter = 0.99f;
    std::vector<platform::Ref<LetterController>> letters;
    platform::Ref<LetterController> firstLetter;
    platform::Vec3 initialLocation{};
    platform::Vec3 pointLocation{};
    platform::Vec3 pointAnimationStart{}, pointAnimationEnd{};
    platform::Ref<platform::GameObject> countToTenLetter;

    void InitGame();
    void InitCountToTenGame();
    void InitPettingMonster(platform::GameObject* go);
    void PointAt(platform::Vec2 point, platform::GameObject* parent);

    // Every stone in play that the current segment asks for, entry by entry.
    std::vector<LetterController*> findCorrectLetters() const;
    // The monster's mouth on the canvas that holds the counting game's numbers; (0, 0) without a mouth.
    platform::Vec2 getMonsterMouth() const;
    // Where `go` is in the world, or the monster's body when `go` is none; (0, 0) without either.
    platform::Vec2 getMonsterBody(platform::GameObject* go) const;

    void Update() override;
    void OnDestroy() override;

    // The demonstrations (TutorialDemonstrations.cpp).
    platform::Routine FeedGameLetter();
    platform::Routine FeedCountToTenGameLetters();
    platform::Routine FeedPettingMonster(platform::Ref<platform::GameObject> go);

private:
    void bob();
    void showHandAt(platform::Vec3 world);
    void makeGhosts(const std::vector<LetterController*>& found);
    void removeGhosts();
    platform::Routine carryLetters();
    platform::Routine carryToMouth();
    platform::Routine moveHand(platform::Vec3 to, float speed, LetterController* carried, bool pauses);
};
