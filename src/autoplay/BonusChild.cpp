/*
 * Taps flying bonus stones one at a time and adds up the points of those that were hit. Each frame
 * the tally runs first; then, with the puzzle open and the hand idle, the lowest catchable stone
 * gets a pause and a tap queued on the hand, which is stepped elsewhere. Stones awaiting their
 * points and stones already aimed at are remembered between frames.
 */
#include "autoplay/BonusChild.h"

#include "autoplay/ChildHand.h"
#include "bonus/BonusPuzzle.h"
#include "bonus/BonusPuzzleStone.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"

#include <algorithm>
#include <optional>

using platform::Ref;
using platform::Vec2;

namespace {

// A stone the finger can still catch: not tapped, out of the chest and not about to vanish.
bool catchable(const BonusPuzzleStone& stone) {
    if (stone.isClicked || stone.gameObject()->isDestroying()) return false;
    const float y = stone.transform().localPosition.y;
    // Both bounds are exclusive: with target.y at 400, a stone qualifies between 50 and 360.
    return y > stone.target.y - 350 && y < stone.target.y - 40;
}

} // namespace

// Whichever stone a tap caught (another may fly over the one aimed at), its points count once.
void BonusChild::count(platform::GameObject& holder) {
    for (auto* stone : holder.GetComponentsInChildren<BonusPuzzleStone>())
        if (!stone->isClicked &&
            std::find(mWatched.begin(), mWatched.end(), Ref<BonusPuzzleStone>(stone)) == mWatched.end())
            mWatched.emplace_back(stone);
    // A stone leaves the list in the pass that adds its points, and clicked stones are not taken
    // in above, so none pays twice.
    std::erase_if(mWatched, [this](const Ref<BonusPuzzleStone>& stone) {
        if (!stone) return true;
        if (!stone->isClicked) return false;
        mPoints += stone->ScoreForBubble;
        return true;
    });
    std::erase_if(mAimed, [](const Ref<BonusPuzzleStone>& stone) { return !stone; });
}

bool BonusChild::step(platform::GameObject* holder, ChildHand& hand) {
    if (!holder) return false;
    count(*holder);
    if (!holder->GetComponentInChildren<BonusPuzzle>()) return false;
    if (hand.busy()) return true;
    BonusPuzzleStone* next = nullptr;
    for (auto* stone : holder->GetComponentsInChildren<BonusPuzzleStone>()) {
        if (!catchable(*stone)) continue;
        if (std::find(mAimed.begin(), mAimed.end(), Ref<BonusPuzzleStone>(stone)) != mAimed.end()) continue;
        if (!next || stone->transform().localPosition.y < next->transform().localPosition.y) next = stone;
    }
    if (!next) return true;
    Ref<BonusPuzzleStone> target(next);
    // Noted before the tap happens, so a stone the finger misses is not aimed at again.
    mAimed.push_back(target);
    hand.wait(platform::Random::Range(kPauseMin, kPauseMax));
    // Asked only when the press is due, after the pause, because the stone has moved on by then;
    // no answer makes the hand drop the gesture.
    hand.tap([target]() -> std::optional<Vec2> {
        if (!target || target->isClicked) return std::nullopt;
        return target->transform().position().xy();
    });
    return true;
}
