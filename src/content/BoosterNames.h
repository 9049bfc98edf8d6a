#pragma once
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

// Booster vocabulary the content needs before the booster assets themselves are in play.
namespace booster_names {

// Asset names under "Gameplay/Boosters/", indexed by booster type value.
inline constexpr std::array<std::string_view, 8> kAssetNames = {
    "BoosterFrost",       "BoosterFire",        "BoosterBlock", "BoosterMagnet",
    "BoosterSlowMovment", "BoosterShowCallout", "BoosterBonus", "BoosterShield"};

// Booster type member names, indexed by value; a stone whose value is one of these spawns that booster.
inline constexpr std::array<std::string_view, 8> kTypeNames = {
    "FreezeTime",  "FireWrongLetter", "LoseSegment", "MagnetLetter",
    "SlowMovment", "ShowCallout",     "BonusLetter", "Shield"};

// The stone value of the player's own monster's booster (compared in lower case).
inline constexpr std::string_view kMonsterBooster = "monsterbooster";

// The value every booster tile's stone carries.
inline constexpr std::string_view kTileValue = "Booster";

// A level's stone value that spawns a booster: a type name, or the player's monster's booster in any case.
inline bool isBoosterWord(std::string_view value) {
    if (std::find(kTypeNames.begin(), kTypeNames.end(), value) != kTypeNames.end()) return true;
    std::string lower(value);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower == kMonsterBooster;
}

} // namespace booster_names
