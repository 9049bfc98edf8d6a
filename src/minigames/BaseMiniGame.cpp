/*
 * Holds the start and end steps shared by mini-games: title sound, monster animation flag, victory
 * picture and voice, and the report to MiniGameController. StartMiniGame looks up the monster's
 * Animator that init then uses, so it should run before init. The emotion init records decides
 * which voice EndMiniGame plays.
 */
#include "minigames/BaseMiniGame.h"

#include "minigames/MiniGameController.h"
#include "monsters/Monster.h"
#include "platform/Scene.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "services/AudioController.h"
#include "shared/SceneNames.h"
#include "widgets/UIPopupPanel.h"

namespace {
// An empty clip name means no sound.
void play(const std::string& clip) {
    if (auto* audio = AudioController::Instance.get(); audio && !clip.empty()) audio->PlaySound(clip, 1, 1);
}
} // namespace

void BaseMiniGame::StartMiniGame() {
    if (auto* victory = VictoryImage.get()) victory->SetActive(false);
    play(TitleSound);
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (platform::GameObject* figure = scene()->Find(scene_names::kMonster))
        animController = figure->GetComponentInChildren<platform::Animator>();
    GameOver = false;
}

// The emotion is recorded now because the monster's own may have changed by the time the game
// ends. It is read from CurrentMonster, since the parameter has been moved from; without a monster
// it is NONE.
void BaseMiniGame::init(std::shared_ptr<Monster> monster) {
    CurrentMonster = std::move(monster);
    mEmotionAtStart = CurrentMonster ? CurrentMonster->EmotionType() : MonsterEmotionTypes::NONE;
    if (auto* anim = animController.get()) anim->SetBool("IsMiniGame", true);
}

// The picture is scaled to zero before it is activated, so it does not flash at full size before
// the pop-in. GameOver is set last, after the host has been told.
void BaseMiniGame::EndMiniGame() {
    if (auto* victory = VictoryImage.get()) {
        victory->transform.localScale = {0, 0, 0};
        victory->SetActive(true);
    }
    playHappySound();
    if (auto* popup = gameObject()->GetComponent<UIPopupPanel>(); popup && VictoryImage) {
        popup->PopInAny(&VictoryImage->transform, 0, kVictoryPopInSpeed);
        popup->PopOutAny(&VictoryImage->transform, kVictoryPopOutDelay, kVictoryPopOutSpeed);
    }
    onMiniGameDone();
    GameOver = true;
}

void BaseMiniGame::onMiniGameDone() {
    if (auto* host = MiniGameController::Instance.get()) host->onMiniGameDone();
}

// Sad, Happy and NONE share VictoryFromSad, so a game started without a monster still has a voice
// to play.
const std::string& BaseMiniGame::victoryVoice(MonsterEmotionTypes emotion) const {
    switch (emotion) {
    case MonsterEmotionTypes::Angry:
        return VictoryFromAngry;
    case MonsterEmotionTypes::Bored:
        return VictoryFromBored;
    case MonsterEmotionTypes::Sad:
    case MonsterEmotionTypes::Happy:
    case MonsterEmotionTypes::NONE:
        break;
    }
    return VictoryFromSad;
}

void BaseMiniGame::playHappySound() {
    play(victoryVoice(mEmotionAtStart));
}
