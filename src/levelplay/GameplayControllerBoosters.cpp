// The booster hooks of level play: the booster the player picked, booster tiles, the slow-motion and shield
// clocks, and the magnet that pulls the next right stone to the dragged one.
#include "levelplay/GameplayController.h"

#include "content/GameplaySettings.h"
#include "content/Stone.h"
#include "letters/LetterController.h"
#include "letters/MonsterCalloutController.h"
#include "levelplay/LetterSpawner.h"
#include "platform/GameObject.h"

#include <utility>

using platform::GameObject;

void GameplayController::SetCurrentBooster(std::shared_ptr<Booster> booster) {
    mGameplayPosition.SelectedBooster = std::move(booster);
}

void GameplayController::createBooster(BoosterType boosterType, Stone& stone, GameObject& location) {
    LetterSpawner::createBooster(*this, boosterType, stone, location);
}

// The speed is halved while the slow-motion clock runs, so 4 becomes 2; once the clock is at zero
// or just below, the speed comes back unchanged.
float GameplayController::calcSpeed(float mainSpeed) const {
    return slowBoosterDuration > 0 ? mainSpeed * 0.5f : mainSpeed;
}

// A new segment starts with no booster running.
void GameplayController::resetBoosters() {
    slowBoosterDuration = 0;
    shildBoosterDuration = 0;
    toDoMagnet = false;
    isFreezeTimer = false;
}

// Called from Countdown, so both clocks stand still during a pause. The last step may leave a
// value slightly below zero, so readers must test for greater than zero, as calcSpeed does.
void GameplayController::updateBoosterTimes(float dt) {
    if (slowBoosterDuration > 0) slowBoosterDuration -= dt;
    if (shildBoosterDuration > 0) shildBoosterDuration -= dt;
}

void GameplayController::doDragMagnet(LetterController* dragedLetter) {
    if (!toDoMagnet) return;
    // The charge is spent before the checks, so a drag that finds no matching stone uses it up
    // too.
    toDoMagnet = false;
    Level* level = CurrentLevel();
    if (!level || !dragedLetter || !dragedLetter->stone()) return;
    if (isLetterKind(level->monsterInputType)) {
        // In this branch the first other stone of equal value is pulled, with no collecting and no
        // points.
        for (LetterController* other : AllLetters())
            if (other != dragedLetter && other->stone() &&
                other->stone()->value == dragedLetter->stone()->value) {
                other->magnetToLetter(dragedLetter);
                return;
            }
        return;
    }
    auto* monster = CurrentActive.get();
    if (!monster || !monster->IsGoodLetter(dragedLetter)) {
        cancelDrag();
        return;
    }
    for (LetterController* other : AllLetters()) {
        if (other == dragedLetter || !other->stone()) continue;
        // IsGoodNextLetter is asked about the place one past the dragged stone's count: with
        // numSubLetters at 2 it gets 3. The first stone that passes ends the search.
        if (!monster->IsGoodNextLetter(other, dragedLetter->numSubLetters + 1)) continue;
        other->numSubLetters = 1;
        other->magnetToLetter(dragedLetter);
        dragedLetter->addCollectLetter(*other->stone());
        if (dragedLetter->numSubLetters >= 1)
            dragedLetter->addScorebubble(IncreaseLevelScore(GameplaySettings::LetterComboScore, true));
        return;
    }
}
