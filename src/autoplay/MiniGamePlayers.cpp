#include "autoplay/CountPlayer.h"
#include "autoplay/MiniGamePlayer.h"
#include "autoplay/TracingPlayer.h"

const std::vector<MiniGamePlayerEntry>& miniGamePlayers() {
    static const std::vector<MiniGamePlayerEntry> players = {
        {"tracing", "Gameplay/Monsters/Hypnosis", MiniGameController::GameType::LetterTracing,
         &TracingPlayer::make},
        {"count", "Gameplay/Monsters/Magnet", MiniGameController::GameType::CountTo10, &CountPlayer::make},
    };
    return players;
}
