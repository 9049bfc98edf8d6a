/*
 * Fills the letters page from the current profile's tallies each time it is enabled. One reading
 * of the tallies feeds all three parts: the tile colours, the mixed-up pairs and the letters to
 * practise. The scene's rows and stones set how many results are asked for, and those left without
 * a result are hidden.
 */
#include "parents/UIParentsReportLetters.h"

#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progress/LetterTallies.h"
#include "progress/UsersController.h"

#include <string>

void UIParentsReportLetters::OnEnable() {
    Refresh();
}

platform::Color UIParentsReportLetters::colorOf(LetterMastery mastery) const {
    switch (mastery) {
    case LetterMastery::Knows:
        return ColorKnows;
    case LetterMastery::Learning:
        return ColorLearning;
    case LetterMastery::NotMet:
        break;
    }
    return ColorNotMet;
}

void UIParentsReportLetters::Refresh() {
    const auto tallies =
        LetterTallies::letters(platform::KeyValueStore::instance(), UsersController::current());
    const auto& letters = LetterTallies::alphabet();
    for (size_t i = 0; i < letters.size(); ++i) {
        auto* tile = Tiles[i].get();
        if (!tile) continue;
        // A letter without a tally has not been met yet, so it gets that colour instead of being
        // skipped and keeping an earlier profile's.
        auto found = tallies.find(letters[i]);
        tile->color =
            colorOf(found == tallies.end() ? LetterMastery::NotMet : LetterTallies::mastery(found->second));
    }
    const auto pairs = LetterTallies::confusions(tallies, Confusions.size());
    for (size_t i = 0; i < Confusions.size(); ++i) {
        auto& row = Confusions[i];
        // With three rows and two pairs, the third row is switched off and its old texts are left
        // alone.
        const bool shown = i < pairs.size();
        if (auto* o = row.row.get()) o->SetActive(shown);
        if (!shown) continue;
        if (auto* a = row.a.get()) a->text = pairs[i].a;
        if (auto* b = row.b.get()) b->text = pairs[i].b;
        if (auto* count = row.count.get()) count->text = std::to_string(pairs[i].count);
    }
    const auto next = LetterTallies::practiseNext(tallies, Practise.size());
    for (size_t i = 0; i < Practise.size(); ++i) {
        auto* label = Practise[i].get();
        if (!label) continue;
        const bool shown = i < next.size();
        // The label's parent is switched, so the stone disappears together with its letter.
        if (auto* stone = label->gameObject()->parent()) stone->SetActive(shown);
        if (shown) label->text = next[i];
    }
}
