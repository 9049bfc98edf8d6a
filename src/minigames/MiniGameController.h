#pragma once
#include "platform/XmlValue.h"

#include <array>
#include <cstdint>

// The mini-game host. For now it names the games a monster asset can offer and counts the levels play
// reports as finished; the screen and the games themselves come with the mini-game subsystem.
class MiniGameController {
public:
    static MiniGameController& Instance() {
        static MiniGameController host;
        return host;
    }
    int levelsCompleted = 0;
    void LevelComplite() { ++levelsCompleted; }

    enum class GameType : int32_t {
        None = 0,
        CountTo10 = 1,
        MonsterPetting = 2,
        LetterTracing = 3,
        MemoryGame = 4,
    };
};

constexpr std::array<platform::xml::EnumName<MiniGameController::GameType>, 5>
xmlEnumNames(MiniGameController::GameType) {
    using G = MiniGameController::GameType;
    return {{{G::None, "None"},
             {G::CountTo10, "CountTo10"},
             {G::MonsterPetting, "MonsterPetting"},
             {G::LetterTracing, "LetterTracing"},
             {G::MemoryGame, "MemoryGame"}}};
}
