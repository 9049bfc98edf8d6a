#include "map/UIMapController.h"

#include "levelplay/GameplayController.h"
#include "minigames/MiniGameController.h"
#include "monsters/Monster.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"
#include "progress/UserInfo.h"
#include "screens/UIController.h"
#include "screens/UIStatusController.h"
#include "services/Analitics.h"
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <memory>
#include <string>

void UIMapController::OnEnable() {
    // The next level starts on a fresh background, as after the monster selection.
    if (auto* game = GameplayController::Instance.get()) game->ReaplaceBackground_SelectMonster(true);
    updatePosition();
    // A child back after some days hears at once how a grown monster missed them.
    ShowStatusPopup();
    if (auto* analitics = Analitics::Instance.get()) analitics->treckScreen("Map");
}

void UIMapController::OnDisable() {
    if (auto* tutorial = TutorialController::Instance.get()) tutorial->EndTutorial();
    CancelInvoke();
}

void UIMapController::updatePosition() {
    auto* info = UserInfo::Instance.get();
    const int highestOpen = info ? info->GetHighestOpenLevel() : 0;
    int lastPlaying = info ? info->GetLastPlayingLevel() : 0;
    // A stored level that does not exist scrolls to the nearest pin there is.
    if (auto* game = GameplayController::Instance.get(); game && game->NumOfLevels > 0) {
        // With 20 levels, a stored 25 becomes 19, the index of the last pin, and -1 becomes 0.
        const int clamped = std::clamp(lastPlaying, 0, game->NumOfLevels - 1);
        if (clamped != lastPlaying)
            platform::Log::warning("Last playing level " + std::to_string(lastPlaying) +
                                   " does not exist, the map shows level " + std::to_string(clamped + 1));
        lastPlaying = clamped;
    }
    auto* tutorial = TutorialController::Instance.get();
    // This comes before the early return below, so a hand left from an earlier visit also goes
    // away once further levels are open.
    if (tutorial) tutorial->EndTutorial();
    SnapTo(scene()->Find(kPinPrefix + std::to_string(lastPlaying), true));
    // Without a UserInfo highestOpen is 0 as well, so the hand is shown then too.
    if (highestOpen != 0 || !tutorial) return;
    if (platform::GameObject* first = scene()->Find(std::string(kPinPrefix) + "0", true)) {
        // The local position counts from the pin's parent, so that parent is passed along with the
        // point.
        platform::Vec2 at = first->transform.localPosition.xy();
        tutorial->PointAt({at.x, at.y + kHandAbovePin}, true, first->parent());
    }
}

void UIMapController::SnapTo(platform::GameObject* target) {
    auto* scroll = mapScroll.get();
    platform::GameObject* content = scroll ? scroll->content.get() : nullptr;
    if (!target || !content) return;
    // Brings the layout up to date first, because the position and size read below depend on it.
    platform::Canvas::ForceUpdateCanvases();
    const float y = target->transform.localPosition.y;
    const float height = content->transform.size.y;
    // The first and the last 200 units of the map scroll no further.
    const float range = height - 400;
    // A height of 2400 gives a range of 2000, so a pin at y 1200 scrolls to 0.5. A map of 400
    // units or less stays at 0, which also avoids dividing by zero.
    const float normalized = range > 0 ? std::clamp((y - 200) / range, 0.f, 1.f) : 0.f;
    scroll->setNormalizedPosition({0, normalized});
}

void UIMapController::OnSELClick() {
    if (auto* analitics = Analitics::Instance.get())
        analitics->treckEvent(AnaliticsCategory::Sel, AnaliticsAction::Open, "Map", 0);
    if (auto* flow = UIController::Instance.get()) flow->ShowPanel(flow->MiniGamePopup.get());
}

void UIMapController::ShowStatusPopup() {
    if (isStatusPopupShow) return;
    std::shared_ptr<Monster> unhappy = MiniGameController::getEmotionMonster();
    auto* flow = UIController::Instance.get();
    if (!unhappy || !flow || !flow->MonsterStatusPopup) return;
    auto* status = flow->MonsterStatusPopup->GetComponent<UIStatusController>();
    // Told at the level's end just left, the child is not told again by the map it goes back to.
    if (status && status->hasShown(unhappy->MonsterType)) return;
    flow->ShowPopup(flow->MonsterStatusPopup.get());
    if (status) status->init(unhappy);
    isStatusPopupShow = true;
}
