#include "autoplay/MemoryPlayer.h"
#include "autoplay/MiniGamePlayer.h"
#include "autoplay/TracingPlayer.h"

const std::vector<MiniGamePlayerEntry>& miniGamePlayers() {
    static const std::vector<MiniGamePlayerEntry> players = {
        {"tracing", "Gameplay/Monsters/Hypnosis", MiniGameController::GameType::LetterTracing,
         &TracingPlayer::make},
        {"memory", "Gameplay/Monsters/Fire", MiniGameController::GameType::MemoryGame, &MemoryPlayer::make},
    };
    return players;
}
