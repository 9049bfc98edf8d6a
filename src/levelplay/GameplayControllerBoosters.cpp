// The booster hooks of level play: the booster the player picked, booster tiles, the effects the monster
// fires (freeze, burn, magnet, slow motion, the request again, bonus points, shield), the slow-motion and
// shield clocks, and the magnet that pulls the next right stone to the dragged one.
#include "levelplay/GameplayController.h"

#include "content/GameplaySettings.h"
#include "content/Segment.h"
#include "content/Stone.h"
#include "letters/BoosterController.h"
#include "letters/LetterController.h"
#include "letters/MonsterCalloutController.h"
#include "levelplay/IceBoosterGaugeController.h"
#include "levelplay/LetterSpawner.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "services/DestroyAfter.h"

#include <algorithm>
#include <charconv>
#include <string>

#include <utility>

using platform::GameObject;
using LS = LetterController::LetterState;

namespace {
// The shield keeps a drag safe from wrong overlaps this long.
constexpr float kShieldDuration = 4;

// The bonus of a booster stone: its own decimal amount, or the game's when it has none (or 0).
int bonusPoints(const Stone* stone) {
    // Stays 0 when the text is no number or does not fit an int, since from_chars leaves its
    // output alone on failure.
    int points = 0;
    if (stone && stone->bonusScore) {
        const std::string& text = *stone->bonusScore;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), points);
        // The whole text has to be the number: "25x" parses as 25 but stops before the x, so it is
        // turned back into 0 and the default applies.
        if (ec != std::errc{} || end != text.data() + text.size()) points = 0;
    }
    return points != 0 ? points : GameplaySettings::BonusLetterBoosterScore;
}
} // namespace

void GameplayController::SetCurrentBooster(std::shared_ptr<Booster> booster) {
    mGameplayPosition.SelectedBooster = std::move(booster);
}

// Halves a speed while the slow-motion clock is above zero: 8 comes back as 4, and as 8 again once
// the clock has run out. The caller's own speed is not changed, so nothing has to be restored
// afterwards.
float GameplayController::calcSpeed(float mainSpeed) const {
    return slowBoosterDuration > 0 ? mainSpeed * 0.5f : mainSpeed;
}

// A new segment starts with no booster running.
void GameplayController::resetBoosters() {
    slowBoosterDuration = 0;
    shildBoosterDuration = 0;
    toDoMagnet = false;
    // Cleared here as well as by the gauge: stopFrezz() on a visible gauge lets go of the
    // countdown only after a delay, and a gauge that is not running is not asked at all.
    isFreezeTimer = false;
    // A freeze from the segment before ends with it, gauge and all.
    if (auto* gauge = FreezeGauge.get(); gauge && gauge->isRun) gauge->stopFrezz();
}

// Called at the end of Countdown(), past its pause check but outside its freeze check: both clocks
// stand still in a pause and run on during a freeze. The last step may leave a clock a little
// below zero, so readers test for > 0 and not for == 0.
void GameplayController::updateBoosterTimes(float dt) {
    if (slowBoosterDuration > 0) slowBoosterDuration -= dt;
    if (shildBoosterDuration > 0) shildBoosterDuration -= dt;
}

// Runs at the start of every onDragLetter() but acts only when DoMagnetBooster() has armed it.
// With a letter kind of level it pulls an equal stone; otherwise it pulls the stone the monster
// accepts next and gathers it into the dragged one.
void GameplayController::doDragMagnet(LetterController* dragedLetter) {
    if (!toDoMagnet) return;
    // Disarmed before the checks, so one booster gives one try: it is spent even when no partner
    // is found.
    toDoMagnet = false;
    Level* level = CurrentLevel();
    if (!level || !dragedLetter || !dragedLetter->stone()) return;
    // Only the first stone of the same value is pulled. No points are given here; merging equal
    // stones is left to the overlap test in onDragLetter().
    if (isLetterKind(level->monsterInputType)) {
        for (LetterController* other : AllLetters())
            if (other != dragedLetter && other->stone() &&
                other->stone()->value == dragedLetter->stone()->value) {
                other->magnetToLetter(dragedLetter);
                return;
            }
        return;
    }
    auto* monster = CurrentActive.get();
    // Nothing can follow a stone the monster does not ask for, so the drag ends here just as it
    // does on a wrong overlap.
    if (!monster || !monster->IsGoodLetter(dragedLetter)) {
        cancelDrag();
        return;
    }
    for (LetterController* other : AllLetters()) {
        if (other == dragedLetter || !other->stone()) continue;
        // The place asked about is one past what the dragged stone has gathered: with
        // numSubLetters at 2 the monster is asked about 3.
        if (!monster->IsGoodNextLetter(other, dragedLetter->numSubLetters + 1)) continue;
        other->numSubLetters = 1;
        other->magnetToLetter(dragedLetter);
        // Gather first, score second: the combo test below reads numSubLetters after the new stone
        // has been added.
        dragedLetter->addCollectLetter(*other->stone());
        if (dragedLetter->numSubLetters >= 1)
            dragedLetter->addScorebubble(IncreaseLevelScore(GameplaySettings::LetterComboScore, true));
        return;
    }
}

// ---- effects the monster fires ----

void GameplayController::DoFreezeBooster() {
    // The gauge itself sets isFreezeTimer, so a play screen without a gauge has no freeze.
    if (auto* gauge = FreezeGauge.get()) gauge->startFrezz();
}

// One wrong letter that is just standing or moving burns away: never an asked letter, nor one that is
// selected, dragged or warning.
void GameplayController::DoFireBooster(BoosterController* booster, LetterController* dragedLetter) {
    LetterController* target = nullptr;
    for (LetterController* tile : AllLetters()) {
        if (tile == booster || tile == dragedLetter) continue;
        // The first match in AllLetters() order is taken, not a random one.
        if (tile->State() == LS::Idle && IsDistractor(tile)) {
            target = tile;
            break;
        }
    }
    if (!target) return;
    GameObject* tileObject = target->gameObject();
    // The effect hangs on the tile's parent, not on the tile, because the tile is destroyed below
    // and would take a child with it. For the same reason the tile's position and scale are copied
    // over by hand.
    if (booster && booster->Model() && !booster->Model()->EffectOnLetterPrefab.empty())
        if (GameObject* effect =
                scene()->Instantiate(booster->Model()->EffectOnLetterPrefab, tileObject->parent())) {
            const platform::Vec3 at = tileObject->transform.localPosition;
            effect->transform.localPosition = {at.x, at.y, at.z - 1};
            effect->transform.localEulerAngles = {};
            effect->transform.localScale = effect->transform.localScale * tileObject->transform.localScale.x;
        }
    target->DisapearLost(0);
    scene()->Destroy(tileObject);
}

// Only arms the magnet; the pull happens in the next onDragLetter(), which knows the stone being
// dragged. The 0 means the effect gets no timed removal.
void GameplayController::DoMagnetBooster(BoosterController* booster, LetterController* dragedLetter) {
    toDoMagnet = true;
    addBoosterEfect(booster, 0, dragedLetter);
}

void GameplayController::SlowMovmentBooster(BoosterController* booster, LetterController* dragedLetter) {
    // Set, not added: a second booster starts the time afresh instead of making it longer.
    slowBoosterDuration = GameplaySettings::BoosterSlowMovementDuration;
    addBoosterEfect(booster, GameplaySettings::BoosterSlowMovementDuration, dragedLetter);
}

void GameplayController::ShowCalloutBooster(BoosterController* booster, LetterController* dragedLetter) {
    if (auto* monster = CurrentActive.get()) monster->reshowCallout();
    addBoosterEfect(booster, 0, dragedLetter);
}

void GameplayController::DoBounsLetterBooster(BoosterController* booster) {
    if (!booster) return;
    // The points count even when the tile has no parent to show the bubble on. The bubble shows
    // the returned amount, which includes the level factor.
    const int added = IncreaseLevelScore(bonusPoints(booster->stone()), true);
    if (GameObject* parent = booster->gameObject()->parent()) booster->addScorebubble(*parent, added);
}

void GameplayController::ShieldBooster(BoosterController* booster, LetterController* dragedLetter) {
    // Like slow motion, a second shield restarts the clock. While it is above zero onDragLetter()
    // skips wrong overlaps instead of cancelling the drag.
    shildBoosterDuration = kShieldDuration;
    addBoosterEfect(booster, kShieldDuration, dragedLetter);
}

void GameplayController::BadBooster() {
    SetState(GameState::SegmentIdle);
    cancelDrag();
}

// Puts the booster's effect on a stone as its child, so that it moves with the stone and goes when
// the stone goes. A destroyAfter of 0 or less leaves out the timed removal.
void GameplayController::addBoosterEfect(BoosterController* booster, float destroyAfter,
                                         LetterController* dragedLetter) {
    if (!booster || !booster->Model() || booster->Model()->EffectOnLetterPrefab.empty()) return;
    LetterController* letter = dragedLetter;
    // With no stone being dragged, the first draggable tile other than the booster carries the
    // effect.
    if (!letter)
        for (LetterController* tile : AllLetters())
            if (tile != booster && tile->isDragable) {
                letter = tile;
                break;
            }
    if (!letter) return;
    GameObject* effect = scene()->Instantiate(booster->Model()->EffectOnLetterPrefab, letter->gameObject());
    if (!effect) return;
    effect->transform.localPosition = {};
    effect->transform.localEulerAngles = {};
    effect->transform.localScale = effect->transform.localScale * letter->transform().localScale.x;
    if (destroyAfter > 0) effect->AddComponent<DestroyAfter>()->After = destroyAfter;
}

// True when the stone's value is not among the letters the segment asks for. A missing segment or
// stone gives false, so DoFireBooster() leaves such a tile alone.
bool GameplayController::IsDistractor(LetterController* checkLetter) {
    Segment* segment = CurrentSegment();
    if (!segment || !checkLetter || !checkLetter->stone()) return false;
    const auto& required = segment->MonsterRequiredLetters;
    return std::find(required.begin(), required.end(), checkLetter->stone()->value) == required.end();
}
