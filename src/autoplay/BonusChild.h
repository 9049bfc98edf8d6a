#pragma once
#include "platform/Ref.h"

#include <vector>

class ChildHand;
class BonusPuzzleStone;
namespace platform {
class GameObject;
}

// The scripted child in a bonus puzzle: while the chest's stones fly it taps them with its finger, one
// after another, the lowest one first as it has the longest way left; and it counts the points they gave.
class BonusChild {
public:
    // Once per frame, before the engine steps; true while a bonus puzzle is open under `holder` (where
    // the game puts it), so the rest of the child keeps its finger to itself. Only that corner of the
    // scene is looked through: the map beside it holds a pin for every level.
    bool step(platform::GameObject* holder, ChildHand& hand);

    // Points the tapped stones gave since the last reset.
    int points() const { return mPoints; }
    void reset() { mPoints = 0; }

    // Seconds between two taps: a quick child, not a machine.
    static constexpr float kPauseMin = 0.15f, kPauseMax = 0.35f;

private:
    void count(platform::GameObject& holder);

    int mPoints = 0;
    // Stones in flight whose points are not counted yet, and the ones the finger went for.
    std::vector<platform::Ref<BonusPuzzleStone>> mWatched;
    std::vector<platform::Ref<BonusPuzzleStone>> mAimed;
};
