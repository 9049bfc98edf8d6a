#include "app/TourRunner.h"

#include "bonus/BonusPuzzle.h"
#include "bonus/BonusPuzzleStone.h"
#include "levelplay/GameplayController.h"
#include "levelplay/StartButton.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PointerEvents.h"
#include "platform/Scene.h"
#include "screens/UIController.h"

// The second level's bonus puzzle: the chest open, its stones in the air, one of them just caught.
void TourRunner::bonus(GameplayController& game, UIController& flow) {
    for (int i = 0; i < 4 && flow.OpenPopup(); ++i)
        flow.ClosePopup(flow.OpenPopup());
    flow.GoToLevel(1, false);
    stepSeconds(1);
    if (game.ShowTreasureChestInSegment < 1) {
        platform::Log::error("Tour: the second level has no bonus puzzle");
        mOk = false;
        return;
    }
    // The segment before it is over, as when it ends.
    game.DestroyLetters();
    game.DestroyMonsters();
    if (auto* start = game.startButton.get()) start->StopLevel();
    game.LoadSegment(game.ShowTreasureChestInSegment);
    stepSeconds(BonusPuzzle::kOpenDelay + 1.6f);
    platform::Scene& scene = mEngine.scene();
    if (!scene.FindObjectOfType<BonusPuzzle>()) {
        platform::Log::error("Tour: the bonus puzzle did not open");
        mOk = false;
        return;
    }
    // The highest stone that is well out of the chest takes a tap, so its sparkle and points show.
    BonusPuzzleStone* caught = nullptr;
    for (auto* stone : scene.FindObjectsOfType<BonusPuzzleStone>())
        if (!caught || stone->transform().localPosition.y > caught->transform().localPosition.y)
            caught = stone;
    if (caught) {
        platform::PointerEventData tap;
        caught->OnPointerDown(tap);
    }
    stepSeconds(0.25f);
    shoot("bonus");
}
