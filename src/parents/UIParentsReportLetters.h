#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <array>
#include <vector>

enum class LetterMastery;
namespace platform {
class GameObject;
class Image;
class Label;
} // namespace platform

// The letters page of the parents' report, for the current profile: the 28 letters tinted by how sure
// the child is of each, the three pairs it mixes up most with their counts, and the letters to practise
// next. Nothing on it needs reading: colours, letters and numbers.
class UIParentsReportLetters : public platform::Component {
public:
    platform::Color ColorNotMet = platform::Color::rgb255(214, 208, 222);
    platform::Color ColorLearning = platform::Color::rgb255(255, 200, 63);
    platform::Color ColorKnows = platform::Color::rgb255(92, 207, 106);

    // One tile per letter, in alphabet order.
    std::array<platform::Ref<platform::Image>, 28> Tiles;
    // One row per pair: the row, its two letters and the count.
    struct ConfusionRow {
        platform::Ref<platform::GameObject> row;
        platform::Ref<platform::Label> a, b, count;
    };
    std::vector<ConfusionRow> Confusions;
    // One stone per letter to practise.
    std::vector<platform::Ref<platform::Label>> Practise;

    void OnEnable() override;
    // Reads the current profile's tallies again.
    void Refresh();
    platform::Color colorOf(LetterMastery mastery) const;
};
