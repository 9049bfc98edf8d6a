#pragma once
#include "content/MonsterTypeNames.h"
#include "platform/XmlValue.h"

#include <array>
#include <cstdint>
#include <string>

// Which monster: the value keys its stored progress and names it in analytics.
enum class MonsterType : int32_t {
    NONE = 0,
    Magnet = 1,
    Fire = 2,
    Hypnosis = 3,
    Ice = 4,
    Larva = 5,
    Knight = 6,
};

constexpr std::array<platform::xml::EnumName<MonsterType>, 7> xmlEnumNames(MonsterType) {
    return {{{MonsterType::NONE, kMonsterTypeNames[0]},
             {MonsterType::Magnet, kMonsterTypeNames[1]},
             {MonsterType::Fire, kMonsterTypeNames[2]},
             {MonsterType::Hypnosis, kMonsterTypeNames[3]},
             {MonsterType::Ice, kMonsterTypeNames[4]},
             {MonsterType::Larva, kMonsterTypeNames[5]},
             {MonsterType::Knight, kMonsterTypeNames[6]}}};
}

inline constexpr int kMonsterTypeCount = 7;

// The member name ("Larva"); assets live at "Gameplay/Monsters/" + this name.
inline std::string monsterTypeName(MonsterType type) {
    const auto i = static_cast<size_t>(type);
    return i < kMonsterTypeNames.size() ? std::string(kMonsterTypeNames[i]) : std::string();
}
