// The treasure chest: which segment of a level opens with a bonus puzzle, and the pause it holds until the
// puzzle is done.
#include "levelplay/GameplayController.h"

#include "bonus/BonusPuzzle.h"
#include "content/GameplaySettings.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"

using platform::GameObject;
using platform::Random;
using platform::Scene;

void GameplayController::SetSegmentToShowTreasureChest() {
    ShowTreasureChestInSegment = -1;
    int index = mGameplayPosition.LevelIndex;
    if (index == 0) return;
    if (index != 1 && Random::value() > GameplaySettings::TreasureChest_ChanceToShow) return;
    Level* level = CurrentLevel();
    int count = level ? static_cast<int>(level->Segments.size()) : 0;
    // A one-segment level gets index 1, which never comes.
    ShowTreasureChestInSegment = count > 1 ? Random::Range(1, count) : 1;
}

void GameplayController::AddBonusPuzzle() {
    destroyBonusPuzzle();
    if (ShowTreasureChestInSegment >= 0 && ShowTreasureChestInSegment == mGameplayPosition.SegmentIndex) {
        GameObject* made = scene()->Instantiate(bonusPuzzlePrefabs, BonusGameHolder.get());
        if (auto* puzzle = made ? made->GetComponent<BonusPuzzle>() : nullptr) {
            bonusPuzzlePopup = puzzle;
            puzzle->onDone = [this] { LoadSegment(); };
            IsPause = true;
            return;
        }
        if (made) {
            platform::Log::error("Template has no bonus puzzle - '" + bonusPuzzlePrefabs + "'");
            scene()->Destroy(made);
        }
    }
    LoadSegment();
}

void GameplayController::destroyBonusPuzzle() {
    if (auto* puzzle = bonusPuzzlePopup.get()) {
        if (Scene* s = scene()) s->Destroy(puzzle->gameObject());
        // A puzzle taken away before it was done (the level left, the panel hidden) holds play no more:
        // the next level's first segment waits for an unpaused frame.
        IsPause = false;
    }
    bonusPuzzlePopup.reset();
}
