#pragma once
#include "content/GameType.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <array>
#include <cstdint>
#include <memory>

class BaseMiniGame;
class Monster;

// The host of the mini-games: it starts the game a monster names, ends it, resets the monster's mood
// and shows the victory panel. Each game sits on an object of its own that stays off while it is not
// played; a game that is not built yet has no object, and its monsters show that it is coming.
class MiniGameController : public platform::Component {
public:
    using GameType = ::GameType;

    static inline platform::Ref<MiniGameController> Instance;

    platform::Ref<BaseMiniGame> CountTo10;
    platform::Ref<BaseMiniGame> MonsterPetting;
    platform::Ref<BaseMiniGame> LetterTracing;
    platform::Ref<BaseMiniGame> MemoryGame;
    // Dims the screen behind the memory cards.
    platform::Ref<platform::GameObject> GrayOutBackground;

    BaseMiniGame* CurrentGame() const { return currentGame.get(); }
    const std::shared_ptr<Monster>& CurrentMonster() const { return _currentMonster; }

    void Awake() override;
    void OnDestroy() override;

    // The game object of a type; none for `None` and for a game not built yet.
    BaseMiniGame* game(GameType type) const;
    void setGame(GameType type, BaseMiniGame* game);
    // A monster of this type of game can be played with here.
    bool isBuilt(GameType type) const { return game(type) != nullptr; }

    void StartRandomGame(std::shared_ptr<Monster> monster);
    void StartGame(GameType type);
    void DestroyGame();
    void onMiniGameDone();
    void ResetEmotion();
    void hideAllGames();
    // The first collected monster that is ready, offers a game and is not happy; none when all are.
    static std::shared_ptr<Monster> getEmotionMonster();
    // Play tells the host of every level end; nothing depends on it.
    void LevelComplite() {}

private:
    platform::Ref<BaseMiniGame> currentGame;
    std::shared_ptr<Monster> _currentMonster;
};
