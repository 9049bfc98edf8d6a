/*
 * Keeps the warning state of the stones in step with the segment's clock and its required letters.
 * Below the countdown threshold all warnings are cleared; from then on matching stones are offered
 * to a helper that lets only one warning exist at a time.
 */
#include "levelplay/StoneWarnings.h"

#include "content/GameplaySettings.h"
#include "letters/LetterController.h"
#include "levelplay/GameplayController.h"

using LS = LetterController::LetterState;

namespace {

// Reads the live states, so a stone flagged earlier in the same pass already blocks the next.
bool anyWarning(const std::vector<LetterController*>& letters) {
    for (auto* l : letters)
        if (l->State() == LS::Warning) return true;
    return false;
}

// Only an idle stone is flagged, and only while no other stone is.
void flag(LetterController& letter, const std::vector<LetterController*>& letters) {
    if (letter.State() == LS::Idle && !anyWarning(letters)) letter.SetState(LS::Warning);
}

} // namespace

void StoneWarnings::update(GameplayController& game) {
    auto letters = game.AllLetters();
    if (game.CountdownCounter() < game.segmentTime * GameplaySettings::CountdownWarningLetterRatio) {
        for (auto* l : letters)
            if (l->State() == LS::Warning) l->SetState(LS::Idle);
        return;
    }
    // Warnings that are already set stay as they are here.
    if (!game.NeedShowLetterWarning()) return;
    Segment* segment = game.CurrentSegment();
    Level* level = game.CurrentLevel();
    if (!segment || !level || segment->MonsterRequiredLetters.empty()) return;
    const auto& required = segment->MonsterRequiredLetters;
    const bool word = isWordKind(level->monsterInputType);
    for (auto* l : letters) {
        const std::string shown = l->displayedText();
        // Outside word kinds only the first required letter counts, and a stone that no longer
        // shows it loses its warning.
        if (!word) {
            if (shown == required[0])
                flag(*l, letters);
            else if (l->State() == LS::Warning)
                l->SetState(LS::Idle);
            continue;
        }
        // A later letter of the word is flagged once an earlier one is gone from the playground.
        for (size_t j = 0; j < required.size(); ++j) {
            if (required[j] != shown) continue;
            if (j == 0) {
                flag(*l, letters);
                continue;
            }
            // One missing earlier letter is enough: for C, A, T a stone showing T is offered once
            // A or C is not found. Repeated calls are harmless, as flag only acts on an idle
            // stone.
            for (size_t i = j; i-- > 0;)
                if (!game.FindLetterInGame(required[i])) flag(*l, letters);
        }
    }
}
