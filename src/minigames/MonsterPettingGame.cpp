/*
 * Counts pats on the monster and turns them into joy, sounds, filled marks, a mood reset and at
 * last the win. Switching the object on starts the zoom and clears the count; init then lays the
 * monster's zones, and the end of the zoom shows the lesson that is due. From there the zones
 * report to SetEmotion: a positive value counts as a pat, and zero ends the reaction and brings up
 * the next lesson. Switching off restores the camera and drops the pending calls.
 */
#include "minigames/MonsterPettingGame.h"

#include "minigames/MiniGameController.h"
#include "minigames/MonsterPettingZone.h"
#include "minigames/MonsterPettingZoneAnchor.h"
#include "minigames/MonsterPettingZoneTable.h"
#include "minigames/UIProgressMarks.h"
#include "monsters/Monster.h"
#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"
#include "platform/ui/Image.h"
#include "progress/UserInfo.h"
#include "progress/UsersController.h"
#include "services/Analitics.h"
#include "services/AudioController.h"
#include "shared/SceneNames.h"
#include "widgets/UIPopupPanel.h"
#include "widgets/UIZoom.h"
#include "widgets/UIZoomIn.h"

#include <algorithm>

using platform::GameObject;

void MonsterPettingGame::Awake() {
    Instance = this;
}

void MonsterPettingGame::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

std::string MonsterPettingGame::profileSuffix() {
    return " - Profile: " + std::to_string(UsersController::current());
}

// Runs before init, so the zones switched on here are at most those already in the holder;
// LayZones replaces them once the monster is known.
void MonsterPettingGame::OnEnable() {
    ZoomIn();
    StartMiniGame();
    liftMonster();
    count = 0;
    if (UIProgressMarks* row = Progress.get()) {
        row->Init(PatsToClose);
        // With a title showing, the row waits until hideTitle; without one it shows from the
        // start.
        row->gameObject()->SetActive(!TitleImage);
    }
    ActiveteZones(true);
    setMonsterEmotion(0);
    if (Analitics::Instance) Analitics::Instance->treckScreen("Monster Petting" + profileSuffix());
}

void MonsterPettingGame::OnDisable() {
    setMonsterEmotion(0);
    // The camera is the shared main one, so it goes back to its wide view however far the zoom had
    // come.
    if (auto* camera = platform::Camera::main()) {
        camera->orthographicSize = kWideSize;
        camera->gameObject()->transform.localPosition = {0, 0, -10};
    }
    CancelInvoke();
    // A zoom left half-way must not call back into a game that was left.
    while (auto* zoom = gameObject()->GetComponent<UIZoom>())
        scene()->Destroy(zoom);
    gameObject()->transform.localScale = platform::Vec3::one();
}

void MonsterPettingGame::liftMonster() {
    GameObject* figure = scene()->Find(scene_names::kMonster);
    if (!figure || MonsterLift == 0) return;
    platform::TweenOptions rise;
    rise.ease = platform::Ease::InOutQuad;
    platform::Tween::moveWorld(*figure, figure->transform.position() + platform::Vec3{0, MonsterLift, 0},
                               kLiftSeconds, rise);
}

void MonsterPettingGame::init(std::shared_ptr<Monster> monster) {
    BaseMiniGame::init(monster);
    if (monster) LayZones(*monster);
}

// The stage is one more than Gage, capped at the total. With a total of 3, a Gage of 0 gives stage
// 1 and a Gage of 2 gives 3; a ready monster gives 3 too. The floor of 1 keeps a total of 0 from
// giving stage 0.
int MonsterPettingGame::figureStage(Monster& monster) {
    const int total = std::max(monster.TotalGages(), 1);
    return (monster.IsReady() || monster.Gage() >= total) ? total : monster.Gage() + 1;
}

void MonsterPettingGame::LayZones(Monster& monster) {
    GameObject* holder = PettingZones.get();
    if (!holder) return;
    // The last monster's zones go at the end of the frame; switched off, they take no touch till then.
    // Only the zones: the lesson hand may be resting among them.
    for (auto& child : holder->children()) {
        if (!child->GetComponent<MonsterPettingZone>()) continue;
        child->SetActive(false);
        scene()->Destroy(child.get());
    }
    for (const auto& spot : MonsterPettingZoneTable::zonesFor(monster.AssetId, figureStage(monster))) {
        GameObject* o = holder->createChild(spot.name);
        // Invisible: the child touches the monster itself.
        auto* area = o->AddComponent<platform::Image>();
        area->color = platform::Color::clear();
        auto* zone = o->AddComponent<MonsterPettingZone>();
        zone->isTapEnable = spot.tap;
        zone->tapValue = spot.value;
        zone->isSwipeEnable = spot.stroke;
        zone->swipeValue = spot.value;
        zone->tutorialType = spot.lesson;
        auto* anchor = o->AddComponent<MonsterPettingZoneAnchor>();
        anchor->centre = spot.centre;
        anchor->radius = spot.radius;
        // The circle is known only now, so the zone is placed at once instead of waiting for the
        // anchor's next Update.
        anchor->place();
    }
}

// Skipping switched-off children keeps zones waiting for destruction out of the list, so a
// lesson's index counts the present monster's zones.
std::vector<MonsterPettingZone*> MonsterPettingGame::zones() const {
    std::vector<MonsterPettingZone*> out;
    if (GameObject* holder = PettingZones.get())
        for (auto& child : holder->children())
            if (auto* zone = child->GetComponent<MonsterPettingZone>(); zone && child->activeSelf())
                out.push_back(zone);
    return out;
}

void MonsterPettingGame::ZoomIn() {
    auto* zoom = gameObject()->AddComponent<UIZoomIn>();
    // The callback holds a Ref and tests it, so a zoom that finishes after the game is gone does
    // nothing.
    platform::Ref<MonsterPettingGame> self(this);
    zoom->onDone = [self] {
        if (self) self->onZoomInDone();
    };
    zoom->init(kZoomedSize);
}

void MonsterPettingGame::onZoomInDone() {
    Invoke("hideTitle", kTitleSeconds, [this] { hideTitle(); });
    // The camera has just come to rest: the lesson hand goes where the zones are from now on.
    for (MonsterPettingZone* zone : zones())
        if (auto* anchor = zone->GetComponent<MonsterPettingZoneAnchor>()) anchor->place();
    StartTutorial();
}

void MonsterPettingGame::hideTitle() {
    if (auto* popup = gameObject()->GetComponent<UIPopupPanel>(); popup && TitleImage)
        popup->PopOutAny(&TitleImage->transform, 0, 5);
    if (UIProgressMarks* row = Progress.get()) row->gameObject()->SetActive(true);
}

// The profile keeps the index of the last zone learned. If that is 0, k is 1 and the second zone
// teaches; with 3 zones and 2 stored, k is 3 and no lesson shows. Without a profile the first zone
// teaches.
void MonsterPettingGame::StartTutorial() {
    const std::vector<MonsterPettingZone*> all = zones();
    const int k = (UserInfo::Instance ? UserInfo::Instance->GetLastPettingZoneTutorial() : -1) + 1;
    if (k >= 0 && k < int(all.size()) && all[size_t(k)]) all[size_t(k)]->startTutorial();
}

void MonsterPettingGame::ActiveteZones(bool val) {
    if (GameObject* holder = PettingZones.get())
        for (auto& child : holder->children())
            if (child->GetComponent<MonsterPettingZone>()) child->SetActive(val);
}

void MonsterPettingGame::setMonsterEmotion(int state) {
    if (auto* anim = animController.get()) anim->SetInteger("EmotionState", state);
}

void MonsterPettingGame::SetEmotion(MonsterPettingZone& zone, int i) {
    setMonsterEmotion(i);
    // The end of a pat: the lesson still to learn is shown again.
    if (i <= 0) {
        StartTutorial();
        return;
    }
    ++count;
    if (UIProgressMarks* row = Progress.get()) row->Show(count);
    if (auto* audio = AudioController::Instance.get()) {
        const std::string& touch = zone.swiping() ? StrokeSound : PatSound;
        if (!touch.empty()) audio->PlaySound(touch);
        if (!Cheering.empty()) audio->PlaySound(Cheering);
    }
    // Equality makes each step happen once per game. With the defaults the fifth pat resets the
    // mood and the eighth starts the closing delay; a ninth during that delay starts no second
    // one.
    if (count == NeededPats) {
        if (auto* anim = animController.get()) anim->SetBool("IsSad", false);
        if (auto* host = MiniGameController::Instance.get()) host->ResetEmotion();
        if (Analitics::Instance) Analitics::Instance->treckScreen("Monster Petting Done" + profileSuffix());
    }
    // Apart from the reset, so that a game tuned to close at the reset still closes.
    if (count == PatsToClose) {
        Invoke("Complete", kCloseSeconds, [this] { Complete(); });
    }
    // Relies on the zone clearing isTutorial only after this call returns.
    if (zone.isTutorial)
        if (auto* info = UserInfo::Instance.get())
            info->SetLastPettingZoneTutorial(info->GetLastPettingZoneTutorial() + 1);
}

// Switching the zones off also cancels their pending StopSwipe calls, so none of those brings up a
// lesson after the win.
void MonsterPettingGame::Complete() {
    if (GameOver) return;
    ActiveteZones(false);
    EndMiniGame();
}
