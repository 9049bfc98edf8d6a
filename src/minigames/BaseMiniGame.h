#pragma once
#include "content/MonsterEmotionTypes.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <memory>
#include <string>

class Monster;
namespace platform {
class Animator;
}

// What every mini-game shares: its spoken title and title picture, the victory picture and the voice
// the monster thanks the child with, and the link to the monster on screen. A game calls
// StartMiniGame when its object is switched on and EndMiniGame once the child has won.
class BaseMiniGame : public platform::Component {
public:
    static constexpr float kVictoryPopInSpeed = 5, kVictoryPopOutDelay = 6, kVictoryPopOutSpeed = 2;

    bool GameOver = false;
    platform::Ref<platform::GameObject> TitleImage;
    // Clip paths; an empty one is skipped.
    std::string TitleSound;
    platform::Ref<platform::GameObject> VictoryImage;
    std::string VictoryFromAngry, VictoryFromBored, VictoryFromSad;

    void StartMiniGame();
    // Called by the host right after the game's object was switched on; a game's own version first
    // calls this one.
    virtual void init(std::shared_ptr<Monster> monster);
    void EndMiniGame();
    void onMiniGameDone();
    void playHappySound();

    // The thanks heard for a monster that felt like this when the game began.
    const std::string& victoryVoice(MonsterEmotionTypes emotion) const;

protected:
    platform::Ref<platform::Animator> animController;
    std::shared_ptr<Monster> CurrentMonster;

private:
    // The game resets the mood before it ends, so the thanks go by the mood it started with.
    MonsterEmotionTypes mEmotionAtStart = MonsterEmotionTypes::NONE;
};
