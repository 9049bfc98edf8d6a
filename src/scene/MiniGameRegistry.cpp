/*
 * Pairs each game type with the function that builds it, then runs those functions in table order
 * and gives the host what they return.
 */
#include "scene/MiniGameRegistry.h"

#include "minigames/BaseMiniGame.h"
#include "minigames/MiniGameController.h"
#include "platform/GameObject.h"
#include "scene/CountToTenScene.h"
#include "scene/LetterTracingScene.h"
#include "scene/MemoryGameScene.h"
#include "scene/MonsterPettingScene.h"

const std::vector<MiniGameRegistry::Entry>& MiniGameRegistry::builtGames() {
    // A game joins with one line here, e.g. {MiniGameController::GameType::CountTo10, &buildCountTo10}.
    static const std::vector<Entry> games = {
        {MiniGameController::GameType::LetterTracing, &LetterTracingScene::build},
        {MiniGameController::GameType::MonsterPetting, &MonsterPettingScene::build},
        {MiniGameController::GameType::MemoryGame, &MemoryGameScene::build},
        {MiniGameController::GameType::CountTo10, &CountToTenScene::build},
    };
    // The table is a local static, built on the first call, so the returned reference stays valid
    // for later callers.
    return games;
}

void MiniGameRegistry::install(MiniGameController& host, platform::GameObject& screen) {
    for (const Entry& entry : builtGames()) {
        BaseMiniGame* game = entry.build ? entry.build(screen) : nullptr;
        // A null builder, or one that returns null, leaves its type unset in the host and the loop
        // goes on.
        if (!game) continue;
        game->gameObject()->SetActive(false);
        host.setGame(entry.type, game);
    }
}
