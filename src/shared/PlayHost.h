#pragma once
#include "platform/Math.h"
#include "platform/Ref.h"
#include "shared/GameState.h"

#include <memory>
#include <vector>

class Level;
class Segment;
class Monster;
class LetterController;
class MonsterCalloutController;
namespace platform {
class Button;
class Camera;
class GameObject;
} // namespace platform

// What the stones, the monster callout, the monster figure's clip events and the pause-aware timers need
// of level play. The level play controller is the host; they reach it through current(), so they never
// include level play's own files and level play stays free to grow behind this.
class PlayHost {
public:
    virtual ~PlayHost() = default;

    // The running level play, GameplayController::Instance seen as the host (defined beside it); none
    // before it wakes and once it is gone.
    static PlayHost* current();

    // Scene data the stones and the callout read.
    bool IsPause = false; // a bonus puzzle is open
    bool IsInteractable = true;
    platform::Vec2 LauncherPoint{}; // where single-point stones pop out, in canvas units
    float ShowupBetweenLetterDelay = 0.3f;
    platform::Ref<platform::Camera> canvasCamera;
    platform::Ref<platform::Button> MonsterHoleButton;
    platform::Ref<MonsterCalloutController> CurrentActive;
    bool isSegmentComplete = false; // the asked letter has been eaten: time up is a win

    // Either pause: a bonus puzzle or a popup that carries the pause marker is open.
    bool isPaused() const { return IsPause || mIsPausePopup; }
    bool IsPausePopup() const { return mIsPausePopup; }
    void IsPausePopup(bool paused) { mIsPausePopup = paused; }

    // Where play is.
    virtual GameState State() const = 0;
    virtual GameState PreviousState() const = 0;
    virtual void SetState(GameState state) = 0;
    virtual Level* CurrentLevel() = 0;
    virtual Segment* CurrentSegment() = 0;
    virtual std::shared_ptr<Monster> CurrentMonster() = 0;
    virtual std::vector<LetterController*> AllLetters() const = 0;
    virtual platform::GameObject* getLocationBySpawnId(int spawnId) = 0;
    // A stone's speed under the slow-motion booster.
    virtual float calcSpeed(float mainSpeed) const = 0;
    // The seconds the segment's countdown has run.
    virtual float CountdownCounter() const = 0;
    // Where the tutorial hand points at the monster, in canvas units.
    virtual platform::Vec2 getMonsterHandPosition() = 0;

    // What a stone asks when it is touched, dragged or pulled onto an equal one.
    virtual void OnPlayerInteraction(LetterController* sender) = 0;
    virtual void onBeginDragLetter(LetterController* letter) = 0;
    virtual void onDragLetter(LetterController* dragedLetter) = 0;
    virtual void onEndDragLetter(LetterController* letter) = 0;
    virtual void margeLetters(LetterController* fromLetter, LetterController* toLetter) = 0;

    // The meal and its points.
    virtual bool CheckIfSegmentWin(LetterController* eatenLetter) = 0;
    virtual void SegmentLose() = 0;
    // Adds points to the level's score (times the level's factor with `addFactor`); returns what was added.
    virtual int IncreaseLevelScore(int value, bool addFactor) = 0;
    virtual int AddLevelScoreToFlush() const = 0;
    virtual void AddLevelScoreToFlush(int value) = 0;
    virtual void FlushLevelScore() = 0;

    // The monster figure's clip events.
    virtual void OnEatAnimationEnd() = 0;
    virtual void OnMealStartAnimationEnd() = 0;
    virtual void SpitsMeal() = 0;

private:
    bool mIsPausePopup = false;
};
