#pragma once
#include <array>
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

} // namespace booster_names
