#include "levelplay/LevelSequence.h"

#include "content/RTL.h"
#include "levelplay/GameplayController.h"
#include "platform/Log.h"
#include "progress/UserInfo.h"
#include "standins/UIController.h"

#include <algorithm>
#include <string>

LevelSequence::LevelSequence(platform::Ref<GameplayController> game, int firstLevel)
    : mGame(game), mLevel(firstLevel) {}

void LevelSequence::Update() {
    GameplayController* game = mGame.get();
    if (!game) return;
    if (mStarted == 0) {
        // Words are joined only once the letter table is in, so nothing is shown before.
        if (!game->levelsLoaded() || !RTL::letters) return;
        if (mLevel < 0)
            mLevel = UserInfo::Instance ? std::max(UserInfo::Instance->GetLastPlayingLevel(), 0) : 0;
        startLevel(mLevel);
        return;
    }
    UIController* flow = UIController::Instance.get();
    if (!flow || mWaitingForNext || flow->levelEndPopupShown == mSeenLevelEnds) return;
    mSeenLevelEnds = flow->levelEndPopupShown;
    const int stars = game->CurrentLevelStars();
    platform::Log::info("Level " + std::to_string(mLevel + 1) + " ended with " + std::to_string(stars) +
                        " stars");
    mWaitingForNext = true;
    Invoke("NextLevel", kPauseAfterLevel, [this, stars] {
        mWaitingForNext = false;
        int next = stars > 0 ? mLevel + 1 : mLevel;
        if (GameplayController* g = mGame.get(); g && next >= g->NumOfLevels) next = 0;
        startLevel(next);
    });
}

void LevelSequence::startLevel(int index) {
    GameplayController* game = mGame.get();
    if (!game) return;
    mLevel = index;
    ++mStarted;
    game->CurrentLevelIndex(index);
    game->LoadLevel(index);
}
