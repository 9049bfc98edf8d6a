/*
 * Feeds the stone in play to the monster by dragging it to the mouth, and judges each drag by what
 * the game shows afterwards. A step moves the finger first, then either waits for the outcome of
 * the running drag or, once a stone has rested long enough, queues the next one. A drag must be
 * reported before another can start.
 */
#include "autoplay/CountPlayer.h"

#include "minigames/CountToTenGame.h"
#include "minigames/CountToTenLetter.h"
#include "platform/GameObject.h"

#include <optional>
#include <ostream>

using platform::Vec2;

namespace {
// A stone that glides back is at rest this close to where it appeared.
constexpr float kAtRest = 1;

CountTo10Game* runningGame() {
    auto* game = CountTo10Game::Instance.get();
    return game && game->gameObject()->activeInHierarchy() ? game : nullptr;
}
} // namespace

CountPlayer::CountPlayer(platform::HeadlessBackend& screen, std::ostream& out) : mHand(screen), mOut(out) {}

std::unique_ptr<MiniGamePlayer> CountPlayer::make(platform::HeadlessBackend& screen, std::ostream& out) {
    return std::make_unique<CountPlayer>(screen, out);
}

// After a failed drag the number and its tries are kept, so repeated failures on one number add
// up.
void CountPlayer::report(bool fed) {
    mOut << "count=" << mNumber << " fed=" << (fed ? 1 : 0) << '\n' << std::flush;
    mDragging = false;
    mSettle = kLookSeconds;
    if (fed) {
        ++mFed;
        mNumber = 0;
        mTries = 0;
    }
}

void CountPlayer::step(float dt) {
    mHand.step(dt);
    CountTo10Game* game = runningGame();
    if (!game || mStuck) return;
    if (mDragging) {
        // The game moving on to a higher digit is the proof of eating, so it is tested before
        // looking at the stone, which may be gone or already the next one.
        if (game->currentDigit() > mNumber) return report(true);
        const CountTo10Letter* stone = game->letterInPlay();
        if (mHand.busy() || !stone || stone->flying() || stone->dragged()) return;
        const platform::Vec3 at = stone->transform().position();
        if (platform::Vec3::distance(at, stone->InitPosition) <= kAtRest) report(false);
        return;
    }
    CountTo10Letter* stone = game->letterInPlay();
    if (!stone || !stone->gameObject()->activeInHierarchy() || mHand.busy() || stone->flying()) return;
    // The pause runs down only while a stone is at hand, not flying, and the finger is idle.
    if ((mSettle -= dt) > 0) return;
    if (mNumber != game->currentDigit()) {
        mNumber = game->currentDigit();
        mTries = 0;
    }
    // With four tries allowed, the fifth attempt starts no drag and marks the player as stuck.
    if (++mTries > kTriesPerNumber) {
        mStuck = true;
        return;
    }
    platform::Ref<CountTo10Letter> held(stone);
    platform::Ref<CountTo10Game> feeding(game);
    mHand.press([held]() -> std::optional<Vec2> {
        if (!held) return std::nullopt;
        return held->transform().position().xy();
    });
    mHand.moveTo([feeding]() -> std::optional<Vec2> {
        if (!feeding) return std::nullopt;
        return feeding->mouthPoint();
    });
    mHand.hold(0.1f);
    mHand.release();
    mDragging = true;
}
