/*
 * Enabling the popup reads the finished level's stars, records progress and sets the star images;
 * the button handlers pass the click on to UIController, or do nothing without one.
 */
#include "shell/UILevelEndController.h"

#include "levelplay/GameplayController.h"
#include "progress/UserInfo.h"
#include "shell/UIController.h"

#include <algorithm>

// The opened index is capped at the last level: with 10 levels, winning index 9 gives min(10, 9) =
// 9.
void UILevelEndController::OnEnable() {
    auto* game = GameplayController::Instance.get();
    mStars = game ? game->CurrentLevelStars() : 0;
    // A won level opens the next one on the map.
    if (auto* info = UserInfo::Instance.get(); info && game && mStars > 0)
        info->SetHighestOpenLevel(std::min(game->CurrentLevelIndex() + 1, game->NumOfLevels - 1));
    // Two stars show images 0 and 1 and hide 2.
    for (int i = 0; i < static_cast<int>(StarImages.size()); ++i)
        if (auto* star = StarImages[static_cast<size_t>(i)].get()) star->SetActive(i < mStars);
}

void UILevelEndController::NextClick() {
    if (auto* flow = UIController::Instance.get()) flow->NextClick();
}

void UILevelEndController::RetryLevelClick() {
    if (auto* flow = UIController::Instance.get()) flow->RetryLevelClick();
}

void UILevelEndController::MapClick() {
    if (auto* flow = UIController::Instance.get()) flow->MapClick();
}
