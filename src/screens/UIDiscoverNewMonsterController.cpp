/*
 * Swaps the figure on the stage for the monster the current level gives, records that monster in
 * the collection and plays its sounds. All of this happens as the screen is enabled, so the level
 * must already be the current one by then. Where OK leads is stored separately through
 * `SetNextPanelToShow` and used up by `OkClick`, which falls back to the map when nothing was
 * stored.
 */
#include "screens/UIDiscoverNewMonsterController.h"

#include "content/Level.h"
#include "levelplay/GameplayController.h"
#include "monsters/Monster.h"
#include "monsters/MonsterPosition.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/anim/Animator.h"
#include "progress/UserInfo.h"
#include "progress/UsersController.h"
#include "screens/UIController.h"
#include "services/Analitics.h"
#include "services/AudioController.h"
#include "shared/SceneNames.h"

using platform::GameObject;

void UIDiscoverNewMonsterController::OnEnable() {
    platform::Scene* s = scene();
    if (!s) return;
    // Whatever figure stood before leaves the stage, even when no monster comes in its place.
    if (GameObject* old = s->Find(scene_names::kMonster)) {
        // Renamed before it is destroyed, so a search for the shared name finds the new figure and
        // not this one.
        old->name = "monster (left for a new friend)";
        s->Destroy(old);
    }
    auto* game = GameplayController::Instance.get();
    Level* level = game ? game->CurrentLevel() : nullptr;
    if (!level || !level->CollectableMonster) return;
    Monster& monster = *level->CollectableMonster;

    const std::string path = monster.firstPlayGO();
    if (path.empty())
        platform::Log::error("Figure is missing - first stage of '" + monster.name + "'");
    else
        showFigure(path);
    // The monster joins the collection whether its figure could be shown or not.
    if (auto* info = UserInfo::Instance.get()) info->AddFriendToCollection(monster);
    if (auto* audio = AudioController::Instance.get(); audio && !MonsterDiscoveredSound.empty())
        audio->PlaySound(MonsterDiscoveredSound);
    // Invoked by name so that `OnDisable` can cancel it while it is still pending.
    if (!NewFriendVoice.empty())
        Invoke("sayNewFriend", kVoiceAfter, [this] {
            if (auto* audio = AudioController::Instance.get()) audio->PlaySound(NewFriendVoice);
        });
    if (auto* analytics = Analitics::Instance.get())
        analytics->treckScreen("New Monster " + monsterTypeName(monster.MonsterType) +
                               " Profile: " + std::to_string(UsersController::current()));
}

void UIDiscoverNewMonsterController::OnDisable() {
    // A screen closed before the voice came says nothing later.
    CancelInvoke("sayNewFriend");
}

// Relies on `OnEnable` having checked the scene. The position and angles are zeroed first because
// parenting with `false` keeps local values, which puts the figure exactly on the holder.
void UIDiscoverNewMonsterController::showFigure(const std::string& path) {
    GameObject* figure = scene()->Instantiate(path);
    if (!figure) return;
    figure->transform.localPosition = {};
    figure->transform.localEulerAngles = {};
    figure->name = scene_names::kMonster;
    if (GameObject* holder = FirstHolder.get()) figure->SetParent(holder, false);
    if (auto* position = figure->GetComponent<MonsterPosition>()) position->setNewMonsterPosition();
    if (auto* animator = figure->GetComponentInChildren<platform::Animator>()) {
        animator->SetInteger("IdleState", 0);
        animator->SetInteger("EmotionState", 0);
        animator->SetInteger("EatState", 0);
    }
    // Free of the holder it keeps the size the holder gave it, as well as its place.
    const platform::Vec3 size = figure->transform.lossyScale();
    // The world size must be read before this line, since the holder's scale no longer counts
    // afterwards: a figure of scale 0.5 under a holder of scale 2 has size 1 and gets 1 as its own
    // scale.
    figure->SetParent(nullptr, true);
    figure->transform.localScale = size;
}

void UIDiscoverNewMonsterController::SetNextPanelToShow(GameObject* panel, int levelIndex) {
    mNextPanelToShow.gameObject = panel;
    mNextPanelToShow.levelIndex = levelIndex;
}

void UIDiscoverNewMonsterController::OkClick() {
    if (auto* game = GameplayController::Instance.get()) game->ReaplaceBackground_SelectMonster(false);
    UIController* flow = UIController::Instance.get();
    GameObject* next = mNextPanelToShow.gameObject.get();
    if (flow) {
        // The game panel needs a level to start, so it goes through `GoToLevel`; the stored index
        // is ignored for other panels.
        if (next && next == flow->GamePanel.get())
            flow->GoToLevel(mNextPanelToShow.levelIndex, true);
        else
            flow->ShowPanel(next ? next : flow->MapPanel.get());
    }
    // Forgotten after use, so an old target cannot steer a later visit; without a new one, OK
    // opens the map.
    mNextPanelToShow.gameObject.reset();
}
