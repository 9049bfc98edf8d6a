/*
 * Declares the component behind one stone: the look it takes from its template, its run-time
 * state, and the commands that drive it. The monster's callout steers it from outside through
 * these commands: it has the stone show up, gathers it once its state is Selected, sends it off
 * with GoToMonster, and ends the trip with Eaten or Spilt. Pointer and animation events come in
 * through the overridable handlers, while the motion and colour steps stay private. Objects in the
 * scene are held by Ref, the Stone model by plain pointer.
 */
#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/PointerEvents.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/anim/IAnimationEventReceiver.h"

#include <cstdint>
#include <string>
#include <vector>

class Stone;
class MonsterCalloutController;
namespace platform {
class GameObject;
class ParticleSystem;
class Label;
class Image;
class CanvasGroup;
} // namespace platform

// One stone on the playground: it pops up, travels its spawn points, may blink out, can be pressed,
// selected and dragged, and flies into the monster's mouth when it is collected.
class LetterController : public platform::Component, public platform::IAnimationEventReceiver {
public:
    // The tutorial's ghost stones are copies of live ones.
    PLATFORM_CLONEABLE(LetterController)
    void onCloned(const platform::CloneMap& map) override;

    // The callout gathers stones that are Selected and moves those with a model to
    // WaitingForMonster, so a second gathering does not pick them again.
    enum class LetterState : int32_t {
        Inited = 0,
        Idle = 1,
        Showup = 2,
        Disapear = 3,
        Selected = 4,
        WaitingForMonster = 5,
        GoingToMonster = 6,
        Eaten = 7,
        Warning = 8,
        Tutorial = 9,
    };

    // Template parts.
    platform::Ref<platform::Label> text;
    float Speed = 3000;
    platform::Ref<platform::Image> MainImage;
    platform::Ref<platform::Image> OutlineImage;
    platform::Ref<platform::ParticleSystem> ParticlesShowup;
    platform::Ref<platform::ParticleSystem> ParticlesIdle;
    platform::Ref<platform::GameObject> ParticlesMergeAccept;
    platform::Ref<platform::GameObject> ParticlesMergeReject;
    platform::Ref<platform::Image> Star;
    // The rest of the stone's look (its shadow, its shine): shown and hidden with the face.
    std::vector<platform::Ref<platform::GameObject>> Decorations;
    float IdleShakeSpeed = 0, IdleShakeRadius = 0, IdleShakeRate = 0;
    std::string SoundAppear, SoundSelected, SoundUnselected;
    platform::Color FontColorDefault = platform::Color::white();
    platform::Color FontColorSelected = platform::Color::white();
    platform::Color FontOutlineColorDefault = platform::Color::black();
    platform::Color FontOutlineColorSelected = platform::Color::black();

    // Run-time state read by level play and the monster.
    platform::Ref<MonsterCalloutController> EatingMonster;
    int spawnId = 0;
    // Read when the monster scores a right stone: zero or less counts as a single stone. Outside
    // word requests, a value of 2 scores (2 + 1) times LetterInComboScore.
    int numSubLetters = 0;
    bool isDragable = false;
    Stone* collectLetters = nullptr; // the last stone gathered onto this one; owned by the level
    bool isTutorial = false;
    bool isActive = false;
    bool isBlinking = false;

    LetterState State() const { return mState; }
    // Writes the field and does nothing else, so a caller can mark a stone without starting any
    // effect. SetState is a separate call.
    void State(LetterState s) { mState = s; }
    // Null until a model is set, so callers test it. The monster treats a stone without a model as
    // a wrong letter.
    Stone* stone() const { return mStone; }
    // Orders the stones for eating: the smallest value flies first, which decides the letter each
    // one is judged against in a word.
    float TimeSelected() const { return mTimeSelected; }
    void TimeSelected(float t) { mTimeSelected = t; }
    // A method in spite of its field-like name; the value itself lives in mTargetPos.
    platform::Vec3 mTargetPosition() const { return mTargetPos; }
    void mTargetPosition(platform::Vec3 p) { mTargetPos = p; }
    platform::CanvasGroup* getCanvasGroup();
    // The text the stone shows now (its own, or the last gathered one).
    std::string displayedText() const;

    void Start() override;
    void Update() override;
    // The disappear clip calls DisapearInner at its end; stone clips may call UpdateParticlesScale.
    void OnAnimationEvent(const std::string& name) override;

    virtual void Init(Stone& stone, platform::Vec3 position, int spawnId);
    virtual void OnPointerDown(platform::PointerEventData* data);
    // Does nothing here, but it is virtual, so a derived kind of stone can react to the pointer
    // entering.
    virtual void OnPointerEnter(platform::PointerEventData*) {}
    virtual void OnBeginDrag(platform::PointerEventData* data);
    virtual void OnDrag(platform::PointerEventData* data);
    virtual void OnEndDrag(platform::PointerEventData* data);
    void OnDrop(platform::PointerEventData*) {}
    void RemoveTail() {}

    void Showup();
    // The callout's timer picks the first stone for which this is false. It must turn true after
    // Showup, or the same stone is picked again at the next tick.
    bool IsShownup() const { return mShownup; }
    bool shownUp() const { return mShownup; }
    void Select();
    void UnSelect();
    void cancelDrag();
    void SetState(LetterState state);
    void SetVisible(bool visible);
    void Disapear();
    void DisapearWon(float delay);
    void DisapearLost(float delay);
    void DisapearInner();
    void Eaten();
    // The counterpart of Eaten for a wrong letter; the callout calls it just before it queues the
    // loss of the segment.
    void Spilt();
    // The callout calls this for one stone at a time and holds back the rest of its queue until
    // that stone has been eaten.
    void GoToMonster(MonsterCalloutController* monster);
    void magnetToLetter(LetterController* magnetLetter);
    void addSubLetter();
    void addCollectLetter(Stone& stone);
    void setNewPosition(platform::Vec3 newPosition, int newSpawnId);
    void addScorebubble(int score);
    void addScorebubble(platform::GameObject& parent, int score);
    void addMergeParticlesAccept();
    void addMergeParticlesReject();
    void SetParticlesUnVisible();
    void UpdateParticlesScale();
    platform::Vec2 getMonsterMouth();
    void startBlink();
    void StartIceEffect();

    float currentSpeed() const { return mCurrentSpeed; }
    bool moving() const { return isMovment; }

private:
    void ShowupInner();
    void startMovment();
    void onMovementPopOut();
    void roolBackLetter();
    void applyColours(bool selected);
    void fadeInColours(float t);
    void moveAlongPath();
    void pullToMagnet();
    void flyToMouth();
    void trembleStep();
    void scaleStep();
    void followPointer(platform::PointerEventData* data);
    bool canTouch() const;
    platform::Routine blink(int count);
    platform::Routine iceTint();
    platform::Routine colourChange(platform::Image* image, platform::Color to);
    bool multiPoint() const;
    void playSound(const std::string& clip, float volume);
    platform::RoutineId mBlink;

    LetterState mState = LetterState::Inited;
    Stone* mStone = nullptr;
    float mTimeSelected = 0;
    platform::Vec3 mTargetPos{};
    platform::Vec3 mInitPosition{};
    platform::Vec3 mLastPosition{};
    // The scales start at one, the neutral factor, unlike the positions around them, which start
    // value-initialised.
    platform::Vec3 mInitScale = platform::Vec3::one();
    platform::Vec3 mTargetScale = platform::Vec3::one();
    platform::Vec3 ParticlesMergeAcceptScale = platform::Vec3::one();
    platform::Vec3 ParticlesMergeRejectScale = platform::Vec3::one();
    platform::Vec3 shakeDest{}, shakeStart{};
    int shakeFrame = 0;
    int mCurrentSpawnId = 0;
    bool mShownup = false;
    float mTargetAngle = 0;
    float mCurrentSpeed = 0;
    float mTimeFromLaunch = 0;
    bool isMovment = false;
    // Held by Ref, like the other links to scene objects, so the result of get() has to be tested
    // before use.
    platform::Ref<LetterController> mMagnetLetter;
    platform::Ref<platform::CanvasGroup> cg;
};
