/*
 * Holds the state of one request: its kind, how far a word has been fed, which stones wait and
 * which one is in the mouth. Other classes read this state directly. NeededLettersAnimation takes
 * the request kind and the font colours at each redraw, and runs a coroutine on this component to
 * drop its timer command. RequestRecorder reads the request kind and requiredLetterIndex before a
 * stone is judged, and takes a different callout address to mean a new request.
 */
#pragma once
#include "content/MonsterInputType.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "services/TimerAction.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class LetterController;
class BoosterController;
class HoleButtonController;
class Monster;
class NeededLettersAnimation;
class VoiceSequence;
namespace platform {
class Animator;
class CanvasGroup;
class GameObject;
class Image;
class Label;
} // namespace platform

// The monster of one segment: the thought bubble with the request, the spoken request, the pace at
// which the stones show up, the queue of collected stones, the judgement of each stone that reaches the
// mouth, and the figure's poses.
class MonsterCalloutController : public platform::Component {
public:
    enum class MonsterState : int32_t {
        Idle = 0,
        Happy = 1,
        Sad = 2,
        Eating = 3,
        EatGood = 4,
        EatBad = 5,
        Finished = 6,
    };
    // These numbers don't line up with MonsterState: Happy is 1 there but ANIMATION_HAPPY is 3,
    // and Eating is 3 there but ANIMATION_EATING is 1. A state must be mapped to its animation,
    // not cast.
    static constexpr int ANIMATION_IDLE = 0, ANIMATION_EATING = 1, ANIMATION_ANGRY = 2, ANIMATION_HAPPY = 3;

    // The pointer is over the monster hole; level play reads it when the pointer is released.
    bool IsMouseOver = false;

    // Template parts.
    platform::Ref<platform::Label> text;
    platform::Ref<HoleButtonController> holeButtonController;
    std::vector<std::string> SoundCorrectAnswers;
    std::string SoundWrongAnswer, SoundCorrentLetter, SoundEat, SoundAngry, SoundCorrentLetterFinish;
    platform::Color FontColorLetter = platform::Color::black();
    // Used for letters the highlight has not reached, for the letters around the asked one in a
    // letter-in-word request, and for letters already fed.
    platform::Color FontColorWordDefault = platform::Color::black();
    // Marks the letter being swept, those already passed, and the letters of a word still to be
    // fed. Only the colour differs, as no bold tag is written.
    platform::Color FontColorWordBold = platform::Color::black();
    int FontSizeLetter = 120;
    int FontSizeWord = 110;
    platform::Ref<platform::GameObject> ShowPartical, HidePartical;

    MonsterState monsterState = MonsterState::Idle;
    platform::Ref<platform::Image> bubbleImage;
    platform::Ref<platform::Image> playImage;
    // Selects how the bubble text is built; the two sound kinds leave the label empty.
    MonsterInputType mMonsterInputType = MonsterInputType::Letter;
    std::deque<platform::Ref<LetterController>> mSelectedLettersToCollectQueue;
    platform::Ref<LetterController> mCurrentLetterInMouth;
    // Has to be a shared_ptr: the animation's Show takes a weak pointer to itself for the timer,
    // and without a shared owner its ticks would do nothing.
    std::shared_ptr<NeededLettersAnimation> mNeededLettersAnimation;
    platform::Ref<platform::Animator> animController;
    float mTimeAlive = 0;
    float idleStateTimer = 0;
    // Position in the segment's required letters that the next stone is compared with.
    // RequestRecorder treats a word as complete when this index + 1 reaches the number of required
    // letters, so it must still be the old position when the recorder runs.
    int requiredLetterIndex = 0;

    std::shared_ptr<Monster> monster();
    platform::CanvasGroup* getCanvasGroup();

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;

    void Init();
    void StartPlay();
    void ShowupLetter();
    void hideCallout();
    void reshowCallout();
    void PlayCalloutSound();
    void onCalloutClicked();
    void SetMonsterState(MonsterState state);
    void CollectSelectedLetters();
    void SortByTimeAndEnqueue(std::vector<LetterController*> letters);
    void Eat(LetterController* letter);
    bool IsGoodLetter(LetterController* letter);
    bool IsGoodNextLetter(LetterController* letter, int indexToAdd);
    // RequestRecorder calls this with requiredLetterIndex ahead of the real judgement, so a side
    // effect added here would happen before the stone is judged.
    bool IsGoodLetter(LetterController* letter, int letterIndex);
    void EatBooster(BoosterController* booster, LetterController* dragedLetter);
    void EatBadBooster(BoosterController* booster);
    void BadBooster();
    void EatGoodLetter(LetterController* letter);
    void EatBadLetter();
    void SegmentLose();
    void OnEatDone();
    void OnPointerEnter();
    void OnPointerDown();
    void OnPointerExit();
    void OnPointerUp();
    void HoleButtonController_onPointerClick();
    void ThoughtBubbleAnimation();
    void EndThoughtBubbleAnimation();
    void ShowNeededLetters();
    void hide2();
    platform::Routine Blink(int times);

    // Identities of the timer commands this callout registers.
    TimerAction showupLetterAction();
    TimerAction startPlayAction();

private:
    void findAnimator();
    void subscribeHole();
    void unsubscribeHole();
    void showPictureInsteadOfText();
    void play(const std::string& clip, float volume = 1);
    int randomEntry(const std::vector<int>& list) const;

    std::shared_ptr<Monster> _monster;
    platform::Ref<platform::CanvasGroup> cg;
    platform::Ref<HoleButtonController> mSubscribedHole;
    platform::RoutineId mBlink;
    // The request of a sound-letter segment being said.
    platform::Ref<VoiceSequence> mSpoken;
};
