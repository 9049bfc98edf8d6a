// What a drag across other stones means: equal letters merge, letters of the asked word are gathered,
// boosters fire, and a wrong overlap cancels the whole drag.
#include "levelplay/GameplayController.h"

#include "content/GameplaySettings.h"
#include "content/Stone.h"
#include "letters/BoosterController.h"
#include "letters/LetterController.h"
#include "letters/MonsterCalloutController.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/ui/RectUtility.h"
#include "services/AudioController.h"

#include <algorithm>
#include <cmath>

using LS = LetterController::LetterState;

namespace {
// Only the stone's value marks a booster. The static casts to BoosterController in onDragLetter
// rest on this test, so a tile whose stone carries this name has to be a BoosterController.
bool isBoosterTile(const LetterController& letter) {
    return letter.stone() && letter.stone()->value == BoosterController::letterName;
}

// Membership only: the position of the letter in the asked word plays no part.
bool asksFor(const Segment& segment, const std::string& value) {
    const auto& letters = segment.MonsterRequiredLetters;
    return std::find(letters.begin(), letters.end(), value) != letters.end();
}

// The tutorial's stone is driven by the hand, not the pointer: it overlaps a stone on the same whole unit.
bool sameWholeUnit(const LetterController& a, const LetterController& b) {
    // Truncation goes towards zero, so 2.1 and 2.9 share a unit, and so do -0.5 and 0.5.
    const auto pa = a.transform().position(), pb = b.transform().position();
    return std::trunc(pa.x) == std::trunc(pb.x) && std::trunc(pa.y) == std::trunc(pb.y);
}
} // namespace

void GameplayController::onDragLetter(LetterController* dragedLetter) {
    if (!dragedLetter || !dragedLetter->stone()) return;
    doDragMagnet(dragedLetter);
    Level* level = CurrentLevel();
    Segment* segment = CurrentSegment();
    if (!level || !segment) return;
    const platform::Vec2 pointer = platform::Input::mousePosition();
    for (LetterController* other : AllLetters()) {
        if (!other->stone() || other == dragedLetter || other->State() == LS::Selected) continue;
        const bool overlaps = dragedLetter->isTutorial ? sameWholeUnit(*other, *dragedLetter)
                                                       : platform::RectUtility::RectangleContainsScreenPoint(
                                                             other->transform(), pointer, canvasCamera.get());
        if (!overlaps) continue;
        auto* monster = scene()->FindObjectOfType<MonsterCalloutController>();

        if (isBoosterTile(*dragedLetter)) {
            // The dragged booster fires on the letter, which the finger now drags instead.
            if (platform::GameObject* holder = dragedLetter->gameObject()->parent())
                other->gameObject()->SetParent(holder, true);
            other->Select();
            other->OnBeginDrag(nullptr);
            if (monster) monster->EatBooster(static_cast<BoosterController*>(dragedLetter), nullptr);
            scene()->Destroy(dragedLetter->gameObject());
            endSegmentLostByTouch();
            continue;
        }
        if (isBoosterTile(*other)) {
            if (monster) monster->EatBooster(static_cast<BoosterController*>(other), dragedLetter);
            endSegmentLostByTouch();
            continue;
        }
        const bool shielded = shildBoosterDuration > 0;
        if (isLetterKind(level->monsterInputType)) {
            if (other->stone()->value == dragedLetter->stone()->value) {
                margeLetters(other, dragedLetter);
                if (auto* audio = AudioController::Instance.get()) audio->PlaySound(SoundMargeLetters, 1, 1);
                continue;
            }
            if (shielded) continue;
            cancelDrag();
            other->addMergeParticlesReject();
            if (auto* audio = AudioController::Instance.get()) audio->PlaySound(SoundCancelDrag, 1, 1);
            return;
        }
        if (asksFor(*segment, dragedLetter->stone()->value) && asksFor(*segment, other->stone()->value)) {
            dragedLetter->addCollectLetter(*other->stone());
            other->numSubLetters = 1;
            other->Select();
            other->SetVisible(false);
            if (dragedLetter->numSubLetters >= 1)
                dragedLetter->addScorebubble(IncreaseLevelScore(GameplaySettings::LetterComboScore, true));
            continue;
        }
        if (shielded) continue;
        cancelDrag();
        return;
    }
}

// A booster that loses the segment when it touches a stone during a drag leaves no meal whose end would
// close the segment, and the countdown runs only while play is idle: the segment ends as one lost when
// its time is up does.
void GameplayController::endSegmentLostByTouch() {
    if (mState != GameState::SegmentLoseAnimation || IsInvoking("OnEatAnimationEnd")) return;
    Invoke("OnEatAnimationEnd", 0.6f, [this] { OnEatAnimationEnd(); });
}

// The argument is ignored: whichever letter is passed, the whole current drag is cancelled.
void GameplayController::cancelDrag(LetterController*) {
    cancelDrag();
}
