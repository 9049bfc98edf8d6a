#pragma once
#include "shared/PlayHost.h"

class BoosterController;
class LetterController;

// The effects of the boosters, which level play carries out when the monster fires one. The monster
// reaches them through the running level play, as it reaches the rest of play.
class BoosterHost {
public:
    virtual ~BoosterHost() = default;

    static BoosterHost* current() { return dynamic_cast<BoosterHost*>(PlayHost::current()); }

    // `booster` is the tile that fired; `dragedLetter` the letter being dragged when it fired during a
    // drag, else none.
    virtual void DoFreezeBooster() = 0;
    virtual void DoFireBooster(BoosterController* booster, LetterController* dragedLetter) = 0;
    virtual void DoMagnetBooster(BoosterController* booster, LetterController* dragedLetter) = 0;
    virtual void SlowMovmentBooster(BoosterController* booster, LetterController* dragedLetter) = 0;
    virtual void ShowCalloutBooster(BoosterController* booster, LetterController* dragedLetter) = 0;
    virtual void DoBounsLetterBooster(BoosterController* booster) = 0;
    virtual void ShieldBooster(BoosterController* booster, LetterController* dragedLetter) = 0;
    virtual void BadBooster() = 0;
};
