#pragma once
#include "content/BoosterNames.h"
#include "platform/XmlValue.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// One booster as content: what it does, the tile's pictures, its sound and the effect it leaves on the
// letter it acts on. One asset per type, at "Gameplay/Boosters/" + its asset name.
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

    // Asset names indexed by type value (FreezeTime is "BoosterFrost").
    static constexpr const std::array<std::string_view, 8>& BoosterNames = booster_names::kAssetNames;

    std::string Sound;        // clip path; empty: the booster is silent
    std::string Icon;         // the tile's picture
    std::string SelectedIcon; // the picture of the tile's outline
    BoosterType Type = BoosterType::NONE;
    std::string EffectOnLetterPrefab; // template path; empty: no visual effect

    // The member with exactly that name (case-sensitive, no trimming); NONE otherwise.
    static BoosterType toEnum(std::string_view strValue);
    // The asset of a type; none (and a log line) when it is NONE or cannot be read.
    static std::shared_ptr<Booster> load(BoosterType type);
    // "Gameplay/Boosters/BoosterFrost": an XML document with root "Booster".
    static std::shared_ptr<Booster> loadAsset(std::string_view path);

    template <class V> void fields(V& v) {
        v.attr("Sound", Sound);
        v.attr("Icon", Icon);
        v.attr("SelectedIcon", SelectedIcon);
        v.attr("Type", Type);
        v.attr("EffectOnLetterPrefab", EffectOnLetterPrefab);
    }
};

using BoosterType = Booster::BoosterType;

// Assets and monsters name a booster type by its member name.
constexpr std::array<platform::xml::EnumName<BoosterType>, 9> xmlEnumNames(BoosterType) {
    return {{{BoosterType::FreezeTime, booster_names::kTypeNames[0]},
             {BoosterType::FireWrongLetter, booster_names::kTypeNames[1]},
             {BoosterType::LoseSegment, booster_names::kTypeNames[2]},
             {BoosterType::MagnetLetter, booster_names::kTypeNames[3]},
             {BoosterType::SlowMovment, booster_names::kTypeNames[4]},
             {BoosterType::ShowCallout, booster_names::kTypeNames[5]},
             {BoosterType::BonusLetter, booster_names::kTypeNames[6]},
             {BoosterType::Shield, booster_names::kTypeNames[7]},
             {BoosterType::NONE, "NONE"}}};
}
