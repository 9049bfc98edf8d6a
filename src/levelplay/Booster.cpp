/*
 * Turns a booster's name into its enum value by its position in the shared name table, so the
 * table's order must match the numbering from FreezeTime = 0.
 */
#include "levelplay/Booster.h"

Booster::BoosterType Booster::toEnum(std::string_view strValue) {
    for (size_t i = 0; i < booster_names::kTypeNames.size(); ++i)
        if (booster_names::kTypeNames[i] == strValue) return static_cast<BoosterType>(i);
    return BoosterType::NONE;
}
