/*
 * Ties each mini-game's command-line name to its monster asset, its game type and the factory for
 * its player, in the one table that autoplay searches.
 */
#include "autoplay/CountPlayer.h"
#include "autoplay/MemoryPlayer.h"
#include "autoplay/MiniGamePlayer.h"
#include "autoplay/PettingPlayer.h"
#include "autoplay/TracingPlayer.h"
#include "minigames/MiniGameController.h"

const std::vector<MiniGamePlayerEntry>& miniGamePlayers() {
    // Built on the first call and kept until exit, so pointers to its entries stay valid.
    static const std::vector<MiniGamePlayerEntry> players = {
        {"tracing", "Gameplay/Monsters/Hypnosis", MiniGameController::GameType::LetterTracing,
         &TracingPlayer::make},
        {"petting", "Gameplay/Monsters/Ice", MiniGameController::GameType::MonsterPetting,
         &PettingPlayer::make},
        {"memory", "Gameplay/Monsters/Fire", MiniGameController::GameType::MemoryGame, &MemoryPlayer::make},
        {"count", "Gameplay/Monsters/Magnet", MiniGameController::GameType::CountTo10, &CountPlayer::make},
    };
    return players;
}
