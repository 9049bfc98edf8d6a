#pragma once
#include "autoplay/ChildHand.h"
#include "autoplay/MiniGamePlayer.h"

class CountTo10Letter;

// Count to ten's scripted child, one line per drag: "count=3 fed=1" when the monster ate the 3,
// "count=3 fed=0" when the stone came back. Once a stone has come and stands still, the finger presses
// it, carries it to the monster's mouth and lets go there.
class CountPlayer : public MiniGamePlayer {
public:
    // The stone has popped up and the child sees it before reaching for it.
    static constexpr float kLookSeconds = 0.5f;
    static constexpr int kTriesPerNumber = 4;

    CountPlayer(platform::HeadlessBackend& screen, std::ostream& out);
    static std::unique_ptr<MiniGamePlayer> make(platform::HeadlessBackend& screen, std::ostream& out);

    void step(float dt) override;
    bool stuck() const override { return mStuck; }
    std::string stuckReason() const override {
        return "a stone did not go into the mouth after several tries";
    }
    std::string summary() const override { return " numbers=" + std::to_string(mFed); }

private:
    // The drag in flight has ended: eaten, or back at its place.
    void report(bool fed);

    ChildHand mHand;
    std::ostream& mOut;
    // The number being fed and the drags it took so far; 0 between numbers.
    int mNumber = 0, mTries = 0;
    bool mDragging = false;
    float mSettle = kLookSeconds;
    int mFed = 0;
    bool mStuck = false;
};
