#include "autoplay/MiniGamePlayer.h"
#include "autoplay/TracingPlayer.h"

const std::vector<MiniGamePlayerEntry>& miniGamePlayers() {
    static const std::vector<MiniGamePlayerEntry> players = {
        {"tracing", "Gameplay/Monsters/Hypnosis", MiniGameController::GameType::LetterTracing,
         &TracingPlayer::make},
    };
    return players;
}
