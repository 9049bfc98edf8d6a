/*
 * Keeps one slot per game type and at most one current game, whose object is switched on to play
 * and off to end. A start goes from the monster to its game type, to the slot, to the game's
 * object and then to its init; an end goes through the mood reset to the victory panel. The
 * monster stays stored after its game is switched off, because the mood reset needs it.
 */
#include "minigames/MiniGameController.h"

#include "minigames/BaseMiniGame.h"
#include "minigames/UIMiniGame.h"
#include "monsters/Monster.h"
#include "progress/UserInfo.h"
#include "tutorial/TutorialController.h"

void MiniGameController::Awake() {
    Instance = this;
}

// Clears the shared reference only while it still points here, so a host that has since registered
// in Awake is kept.
void MiniGameController::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

BaseMiniGame* MiniGameController::game(GameType type) const {
    switch (type) {
    case GameType::CountTo10:
        return CountTo10.get();
    case GameType::MonsterPetting:
        return MonsterPetting.get();
    case GameType::LetterTracing:
        return LetterTracing.get();
    case GameType::MemoryGame:
        return MemoryGame.get();
    case GameType::None:
        break;
    }
    return nullptr;
}

void MiniGameController::setGame(GameType type, BaseMiniGame* game) {
    switch (type) {
    case GameType::CountTo10:
        CountTo10 = game;
        break;
    case GameType::MonsterPetting:
        MonsterPetting = game;
        break;
    case GameType::LetterTracing:
        LetterTracing = game;
        break;
    case GameType::MemoryGame:
        MemoryGame = game;
        break;
    case GameType::None:
        break;
    }
}

// The monster is stored before the start, because StartGame hands it to the game's init. A null
// monster counts as one without a game.
void MiniGameController::StartRandomGame(std::shared_ptr<Monster> monster) {
    _currentMonster = std::move(monster);
    StartGame(_currentMonster ? _currentMonster->MiniGame : GameType::None);
}

void MiniGameController::StartGame(GameType type) {
    DestroyGame();
    BaseMiniGame* chosen = game(type);
    if (type == GameType::MemoryGame)
        if (auto* gray = GrayOutBackground.get()) gray->SetActive(true);
    // A monster without a game of its own ends at once, on the victory panel.
    if (!chosen) {
        onMiniGameDone();
        return;
    }
    currentGame = chosen;
    // Switching the object on runs the game's own start, which calls StartMiniGame.
    chosen->gameObject()->SetActive(true);
    // Comes after the switch-on, so the game's OnEnable runs before it is given the monster.
    chosen->init(_currentMonster);
    // Petting is the one game whose lessons the tutorial opens from here.
    if (type == GameType::MonsterPetting)
        if (auto* tutorial = TutorialController::Instance.get()) tutorial->StartTutorial(type);
}

void MiniGameController::DestroyGame() {
    if (auto* gray = GrayOutBackground.get()) gray->SetActive(false);
    if (auto* current = currentGame.get()) current->gameObject()->SetActive(false);
    currentGame.reset();
}

// The game goes off first, so that its OnDisable has put things back, as petting does with the
// camera, before the panel shows.
void MiniGameController::onMiniGameDone() {
    DestroyGame();
    ResetEmotion();
    if (auto* screen = UIMiniGame::Instance.get()) screen->ShowEndGamePanel();
}

void MiniGameController::ResetEmotion() {
    if (_currentMonster) _currentMonster->ResetEmotion();
}

void MiniGameController::hideAllGames() {
    if (auto* gray = GrayOutBackground.get()) gray->SetActive(false);
    // Unlike DestroyGame, this also reaches a game that was left on without being the current one.
    for (GameType type :
         {GameType::CountTo10, GameType::MonsterPetting, GameType::LetterTracing, GameType::MemoryGame})
        if (BaseMiniGame* g = game(type)) g->gameObject()->SetActive(false);
    currentGame.reset();
}

std::shared_ptr<Monster> MiniGameController::getEmotionMonster() {
    auto* info = UserInfo::Instance.get();
    if (!info) return nullptr;
    for (const std::shared_ptr<Monster>& monster : info->CollectedFriends()) {
        if (!monster || monster->MiniGame == GameType::None || !monster->IsReady()) continue;
        const MonsterEmotionTypes emotion = monster->EmotionType();
        if (emotion != MonsterEmotionTypes::Happy && emotion != MonsterEmotionTypes::NONE) return monster;
    }
    return nullptr;
}
