#pragma once
#include "platform/XmlValue.h"

#include <array>
#include <cstdint>

// The mini-game a monster has, stored as a 32-bit integer in each monster asset. It sits apart from
// MiniGameController, which calls it GameType and starts the games, so that the monster model, the store
// and the tutorial can name a game without reaching up into the mini-games.
enum class GameType : int32_t {
    None = 0,
    CountTo10 = 1,
    MonsterPetting = 2,
    LetterTracing = 3,
    MemoryGame = 4,
};

constexpr std::array<platform::xml::EnumName<GameType>, 5> xmlEnumNames(GameType) {
    using G = GameType;
    return {{{G::None, "None"},
             {G::CountTo10, "CountTo10"},
             {G::MonsterPetting, "MonsterPetting"},
             {G::LetterTracing, "LetterTracing"},
             {G::MemoryGame, "MemoryGame"}}};
}
