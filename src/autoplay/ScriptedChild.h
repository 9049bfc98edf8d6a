#pragma once
#include "autoplay/BonusChild.h"
#include "autoplay/ChildHand.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <optional>
#include <string>
#include <vector>

class GameplayController;
class LetterController;
class MonsterCalloutController;
namespace platform {
class HeadlessBackend;
}

// A child playing the game panel through the pointer, for demonstrations, soak runs and benchmarks.
// Each segment it reads the monster's request, waits for the stones, and feeds the stone it needs next:
// pressed after a short pause, dragged round the stones in its way to the monster and released there.
// In a letter request equal stones are merged first, as they pay more; in a word the letters that follow
// are gathered onto the carried one in the word's order. The finger only moves on a way that is clear
// now: it keeps still while a travelling stone covers the way or the next letter, and lets go (to start
// again) when a stone comes to rest under it.
// In a bonus puzzle it taps the flying stones instead (BonusChild).
// With the chance `mistakes` per segment it feeds a wrong stone instead, or lets the time run out.
// About every other segment it first feeds the monster a helpful booster when one is on the screen; a
// harmful one only as its mistake.
// Every draw comes from the game's random source, so a seed replays a whole run.
class ScriptedChild {
public:
    enum class Plan { Right, WrongStone, TimeOut };

    ScriptedChild(GameplayController& game, platform::HeadlessBackend& screen, float mistakes);

    // Once per frame, before the engine steps.
    void step(float dt);

    // The plan of the segment being played.
    Plan plan() const { return mPlan; }
    const ChildHand& hand() const { return mHand; }
    // Boosters fed to the monster so far.
    int boostersTaken() const { return mBoostersTaken; }
    // Points from the bonus puzzle's stones since the last reset.
    int bonusPoints() const { return mBonus.points(); }
    void resetBonus() { mBonus.reset(); }

    // Seconds the child looks at the stones before pressing one.
    static constexpr float kPauseMin = 0.2f, kPauseMax = 0.5f;
    // Waiting for every stone of a letter to show up is given up after this many seconds of play.
    static constexpr float kSettleWait = 3;

private:
    void beginSegment(MonsterCalloutController& monster);
    void tapStartButton();
    void feedNext();
    // Feeds a booster on the screen that suits the plan; true when the finger set off with one.
    bool feedBooster();
    bool allShownUp(const std::string& value) const;
    bool busyWithStones() const;
    std::vector<LetterController*> touchable() const;
    // `inOrder`: the chain is a word's letters, to be gathered in turn or not at all.
    void feed(LetterController& first, const std::vector<LetterController*>& chain, bool avoidAll,
              bool inOrder);
    std::optional<platform::Vec2> dropPoint() const;
    bool releaseFeeds(platform::Vec2 canvas) const;
    std::vector<LetterController*> obstacles(const platform::Ref<LetterController>& dragged,
                                             const platform::Ref<LetterController>& target,
                                             bool avoidAll) const;
    std::vector<platform::Rect> keepOut(const platform::Ref<LetterController>& dragged,
                                        const platform::Ref<LetterController>& target, bool avoidAll) const;
    std::optional<platform::Vec2> pressPoint(const LetterController& letter, bool avoidAll) const;
    static std::optional<platform::Vec2> clearPointOf(const LetterController& letter,
                                                      const std::vector<platform::Rect>& keepOut);
    static platform::Rect canvasRect(const LetterController& letter, float margin);
    float pause() const;

    GameplayController& mGame;
    ChildHand mHand;
    BonusChild mBonus;
    float mMistakes;
    Plan mPlan = Plan::Right;
    platform::Ref<MonsterCalloutController> mSegmentMonster;
    float mPlaySince = -1;
    int mStartTaps = 0;
    float mLastStartTap = -1;
    bool mLetGo = false;
    bool mWantsBooster = false;
    int mBoostersTaken = 0;
};
