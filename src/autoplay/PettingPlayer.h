#pragma once
#include "autoplay/ChildHand.h"
#include "autoplay/MiniGamePlayer.h"

#include <iosfwd>

class MonsterPettingZone;

// The petting game's scripted child: once the camera has zoomed onto the monster, it pets the zone
// whose lesson is shown (or, with every lesson learnt, the zones in turn): a tap on a zone that takes
// taps, a stroke across one that takes strokes. One line per pat: "pet=Head stroke".
class PettingPlayer : public MiniGamePlayer {
public:
    // Seconds the child watches the monster beam after a pat before the next one.
    static constexpr float kBetweenPats = 0.6f;
    static constexpr int kTriesPerPat = 4;

    PettingPlayer(platform::HeadlessBackend& screen, std::ostream& out);
    static std::unique_ptr<MiniGamePlayer> make(platform::HeadlessBackend& screen, std::ostream& out);

    void step(float dt) override;
    bool stuck() const override { return mStuck; }
    std::string stuckReason() const override { return "a pat did not count after several tries"; }
    std::string summary() const override { return " pats=" + std::to_string(mPats); }

    // The zone the child pets next: the one whose lesson is shown, else the next in turn after `turn`.
    static MonsterPettingZone* nextZone(const std::vector<MonsterPettingZone*>& zones, int turn);

private:
    void pet(MonsterPettingZone& zone);

    ChildHand mHand;
    std::ostream& mOut;
    int mPats = 0, mTurn = 0, mTries = 0;
    // The game's count of pats when the last gesture began; -1 while none is under way.
    int mPatsBefore = -1;
    float mWait = 0;
    bool mStuck = false;
};
