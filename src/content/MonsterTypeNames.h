#pragma once
#include <array>
#include <string_view>

// Monster type member names, indexed by type value. A level names its collectable monster this way and
// the monster assets live at "Gameplay/Monsters/" + name.
inline constexpr std::array<std::string_view, 7> kMonsterTypeNames = {"NONE", "Magnet", "Fire",  "Hypnosis",
                                                                      "Ice",  "Larva",  "Knight"};
