#include "shell/UILevelEndController.h"

#include "levelplay/GameplayController.h"
#include "shell/UIController.h"

void UILevelEndController::OnEnable() {
    auto* game = GameplayController::Instance.get();
    mStars = game ? game->CurrentLevelStars() : 0;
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
