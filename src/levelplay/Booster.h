#pragma once
#include "content/BoosterNames.h"
#include "platform/XmlValue.h"

#include <array>
#include <cstdint>
#include <string_view>

// A booster asset: what a booster tile does when it fires. Only the type and its names live here so
// far; the tile's pictures, sound and effect come with the boosters themselves.
class Booster {
public:
    enum class BoosterType : int32_t {
        FreezeTime = 0,
        FireWrongLetter = 1,
        LoseSegment = 2,
        MagnetLetter = 3,
        SlowMovment = 4,
        ShowCallout = 5,
        BonusLetter = 6,
        Shield = 7,
        NONE = 100,
    };

    BoosterType Type = BoosterType::NONE;

    // The member whose name is exactly `strValue`; NONE for anything else.
    static BoosterType toEnum(std::string_view strValue);
};

constexpr std::array<platform::xml::EnumName<Booster::BoosterType>, 9> xmlEnumNames(Booster::BoosterType) {
    using B = Booster::BoosterType;
    return {{{B::FreezeTime, "FreezeTime"},
             {B::FireWrongLetter, "FireWrongLetter"},
             {B::LoseSegment, "LoseSegment"},
             {B::MagnetLetter, "MagnetLetter"},
             {B::SlowMovment, "SlowMovment"},
             {B::ShowCallout, "ShowCallout"},
             {B::BonusLetter, "BonusLetter"},
             {B::Shield, "Shield"},
             {B::NONE, "NONE"}}};
}
