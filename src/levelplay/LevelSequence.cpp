#include "levelplay/LevelSequence.h"

#include "content/RTL.h"
#include "levelplay/GameplayController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "progress/UserInfo.h"
#include "shell/UIController.h"

#include <string>

LevelSequence::LevelSequence(platform::Ref<GameplayController> game, int firstLevel)
    : mGame(game), mLevel(firstLevel) {}

void LevelSequence::Update() {
    GameplayController* game = mGame.get();
    if (!game) return;
    if (mStarted == 0) {
        // Words are joined only once the letter table is in, so nothing is shown before.
        if (!game->levelsLoaded() || !RTL::letters) return;
        if (mLevel < 0) mLevel = UserInfo::Instance ? UserInfo::Instance->GetLastPlayingLevel() : 0;
        startLevel(mLevel);
        return;
    }
    // A level has ended once its level end popup is open; the popup stays until the next level starts.
    UIController* flow = UIController::Instance.get();
    platform::GameObject* popup = flow ? flow->LevelEndPopup.get() : nullptr;
    if (!popup || mWaitingForNext || !popup->activeSelf()) return;
    const int stars = game->CurrentLevelStars();
    platform::Log::info("Level " + std::to_string(mLevel + 1) + " ended with " + std::to_string(stars) +
                        " stars");
    mWaitingForNext = true;
    Invoke("NextLevel", kPauseAfterLevel, [this, stars] {
        mWaitingForNext = false;
        if (UIController* flow = UIController::Instance.get()) flow->ClosePopup(flow->LevelEndPopup.get());
        // After the last level the last one comes again, as the level end's next button does.
        startLevel(stars > 0 ? mLevel + 1 : mLevel);
    });
}

void LevelSequence::startLevel(int index) {
    GameplayController* game = mGame.get();
    if (!game) return;
    ++mStarted;
    // The index may come from the command line or the store: the game clamps it to a playable level.
    game->CurrentLevelIndex(index);
    mLevel = game->CurrentLevelIndex();
    game->LoadLevel(mLevel);
}
