#include "autoplay/PettingPlayer.h"

#include "minigames/MonsterPettingGame.h"
#include "minigames/MonsterPettingZone.h"
#include "platform/GameObject.h"
#include "widgets/UIZoom.h"

#include <optional>
#include <ostream>

using platform::Vec2;

namespace {
// A stroke goes across the zone through its middle, from this share of its width left to as far right.
constexpr float kStrokeReach = 0.35f;
// The finger looks at the monster a moment once the zoom is over.
constexpr float kLookSeconds = 0.5f;
} // namespace

PettingPlayer::PettingPlayer(platform::HeadlessBackend& screen, std::ostream& out)
    : mHand(screen, 900), mOut(out), mWait(kLookSeconds) {}

std::unique_ptr<MiniGamePlayer> PettingPlayer::make(platform::HeadlessBackend& screen, std::ostream& out) {
    return std::make_unique<PettingPlayer>(screen, out);
}

MonsterPettingZone* PettingPlayer::nextZone(const std::vector<MonsterPettingZone*>& zones, int turn) {
    if (zones.empty()) return nullptr;
    for (MonsterPettingZone* zone : zones)
        if (zone->isTutorial) return zone;
    return zones[size_t(turn) % zones.size()];
}

void PettingPlayer::pet(MonsterPettingZone& zone) {
    platform::Ref<platform::GameObject> o(zone.gameObject());
    const bool stroke = zone.isSwipeEnable;
    const float reach =
        kStrokeReach * zone.gameObject()->transform.size.x * zone.gameObject()->transform.lossyScale().x;
    auto at = [o](float dx) {
        return [o, dx]() -> std::optional<Vec2> {
            if (!o || !o->activeInHierarchy()) return std::nullopt;
            return o->transform.position().xy() + Vec2{dx, 0};
        };
    };
    if (stroke) {
        mHand.press(at(-reach));
        mHand.moveTo(at(reach));
        mHand.hold(0.1f);
        mHand.release();
    } else {
        mHand.tap(at(0));
    }
    // The monster beams; the pat has counted by the time the child looks for the next zone.
    mHand.wait(kBetweenPats);
    mOut << "pet=" << zone.gameObject()->name << (stroke ? " stroke" : " tap") << '\n' << std::flush;
}

void PettingPlayer::step(float dt) {
    mHand.step(dt);
    auto* game = MonsterPettingGame::Instance.get();
    if (!game || !game->gameObject()->activeInHierarchy() || game->GameOver) return;
    // The zones keep to the monster while the camera zooms; the child waits till it stands still.
    if (game->gameObject()->GetComponent<UIZoom>() || mHand.busy() || mStuck) return;
    if (mPatsBefore >= 0) {
        // The gesture is over: it counted, or it is tried again.
        if (game->pats() > mPatsBefore) {
            ++mPats;
            ++mTurn;
            mTries = 0;
        } else if (++mTries >= kTriesPerPat) {
            mStuck = true;
            return;
        }
        mPatsBefore = -1;
    }
    if ((mWait -= dt) > 0 || game->pats() >= game->PatsToClose) return;
    MonsterPettingZone* zone = nextZone(game->zones(), mTurn);
    if (!zone) {
        mStuck = true;
        return;
    }
    mPatsBefore = game->pats();
    pet(*zone);
}
