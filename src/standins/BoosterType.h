#pragma once
// Stand-in for the booster vocabulary: the type by member name.
#include "content/BoosterNames.h"

#include <string_view>

enum class BoosterType : int {
    NONE = -1,
    FreezeTime = 0,
    FireWrongLetter,
    LoseSegment,
    MagnetLetter,
    SlowMovment,
    ShowCallout,
    BonusLetter,
    Shield,
};

// NONE for anything that is not a member name (exact case).
inline BoosterType toEnum(std::string_view name) {
    for (size_t i = 0; i < booster_names::kTypeNames.size(); ++i)
        if (booster_names::kTypeNames[i] == name) return static_cast<BoosterType>(i);
    return BoosterType::NONE;
}
