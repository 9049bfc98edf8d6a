/*
 * Runs the hand that shows the player what to do. The Init methods set the state to InGame and
 * start a demonstration coroutine, while PointAt sets Pointing, the state in which Update makes
 * the hand bob. Both ways share `State` and the hand image, so PointAt during a demonstration
 * changes the state but does not stop the coroutine. The lookups here give target stones and
 * positions, and OnDestroy removes the copies held in `letters` and `countToTenLetter`.
 */
#include "tutorial/Tutorial.h"

#include "content/Segment.h"
#include "content/Stone.h"
#include "letters/LetterController.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "services/AudioController.h"
#include "services/CanvasPoint.h"
#include "shared/PlayHost.h"
#include "shared/SceneNames.h"

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace {
constexpr const char* kInstruction = "Sounds/Voice/Instructions/tumblewick";
constexpr const char* kFirstNumber = "LetterPrefab 1";

void setChildrenActive(GameObject& hand, bool active) {
    for (auto& child : hand.children())
        child->SetActive(active);
}
} // namespace

void Tutorial::InitGame() {
    State = TutorialState::InGame;
    if (auto* audio = AudioController::Instance.get()) audio->PlaySound(std::string(kInstruction));
    StartCoroutine(FeedGameLetter());
}

void Tutorial::InitCountToTenGame() {
    State = TutorialState::InGame;
    StartCoroutine(FeedCountToTenGameLetters());
}

void Tutorial::InitPettingMonster(GameObject* go) {
    State = TutorialState::InGame;
    StartCoroutine(FeedPettingMonster(go));
}

// The state changes even without a hand; the next Update then finds none and goes to Inactive.
void Tutorial::PointAt(Vec2 point, GameObject* parent) {
    State = TutorialState::Pointing;
    GameObject* hand = tutorialHandImage.get();
    if (!hand) return;
    hand->SetActive(true);
    auto* owner = GetComponent<TutorialController>();
    GameObject* into = parent ? parent : owner ? owner->handHome() : nullptr;
    // The parent is changed before the position is set, since `point` is local to the new parent.
    if (into && hand->parent() != into) hand->SetParent(into);
    hand->transform.localPosition = Vec3{point};
    // With start and end equal, the rest of a leg already under way holds the hand still on the
    // new point.
    pointLocation = pointAnimationStart = pointAnimationEnd = Vec3{point};
}

void Tutorial::Update() {
    // A ghost marked as the tutorial's follows the hand through its own drag handler.
    if (LetterController* first = firstLetter.get()) first->OnDrag(nullptr);
    if (State != TutorialState::Pointing) return;
    bob();
}

// Moves the hand in legs, with `counter` running from 0 to 1 along each. At the default speed of
// 1.5 a leg lasts about two thirds of a second. When a leg is over, its end tells what comes next:
// on the point the hand rests or lifts, and away from it the hand returns.
void Tutorial::bob() {
    GameObject* hand = tutorialHandImage.get();
    if (!hand) {
        // Nothing left to bob: the run stops pointing.
        State = TutorialState::Inactive;
        return;
    }
    if (counter < 1) {
        hand->transform.localPosition = Vec3::lerp(pointAnimationStart, pointAnimationEnd, counter);
        counter += platform::Time::deltaTime() * PointingSpeedMultiplier;
        return;
    }
    if (Vec3::distance(pointAnimationEnd, pointLocation) < 1) {
        // At rest on the point: the tap ring shows, and now and then the hand lifts for another tap.
        setChildrenActive(*hand, true);
        if (platform::Random::value() > 0.95f) {
            // A random value of 0.5 lifts the hand 10 + 10 = 20 units. The fixed 10 keeps the
            // lifted end well outside the distance of 1 that counts as being on the point.
            pointAnimationEnd = pointLocation + Vec3{0, 10 + 20 * platform::Random::value(), 0};
            counter = 0;
        }
    } else {
        pointAnimationEnd = pointLocation;
        counter = 0;
    }
    // The last step of a leg is drawn with `counter` still below 1, a little short of the end.
    // Starting from where the hand really is avoids a jump.
    pointAnimationStart = hand->transform.localPosition;
}

// The order follows the segment's entries, not the stones. An entry listed twice brings its stones
// twice, so "a", "a" with one matching stone returns that stone two times.
std::vector<LetterController*> Tutorial::findCorrectLetters() const {
    std::vector<LetterController*> found;
    auto* game = PlayHost::current();
    Segment* segment = game ? game->CurrentSegment() : nullptr;
    if (!segment) return found;
    const auto inPlay = game->AllLetters();
    for (const std::string& entry : segment->MonsterRequiredLetters)
        for (LetterController* letter : inPlay)
            if (letter->stone() && letter->stone()->value == entry) found.push_back(letter);
    return found;
}

Vec2 Tutorial::getMonsterMouth() const {
    GameObject* figure = scene()->Find(scene_names::kMonster);
    GameObject* mouth = figure ? figure->FindChild(scene_names::kMouth) : nullptr;
    if (!mouth) return {};
    return canvas_point::worldToCanvas(mouth->transform.position(), scene()->Find(kFirstNumber));
}

// Unlike the mouth, this position stays in world space and is not converted to a canvas.
Vec2 Tutorial::getMonsterBody(GameObject* go) const {
    if (go) return go->transform.position().xy();
    GameObject* figure = scene()->Find(scene_names::kMonster);
    GameObject* body = figure ? figure->FindChild("Monster") : nullptr;
    return body ? body->transform.position().xy() : Vec2{};
}

void Tutorial::OnDestroy() {
    auto* owner = GetComponent<TutorialController>();
    GameObject* panel = owner ? owner->PanelTutorial.get() : nullptr;
    for (auto& ghost : letters) {
        GameObject* o = ghost ? ghost->gameObject() : nullptr;
        if (!o) continue;
        // The copied container goes too, so the panel is left empty.
        GameObject* container = o->parent();
        // The container is destroyed only when it sits directly under the tutorial panel.
        // Otherwise the ghost goes alone, so that a parent belonging to something else survives.
        scene()->Destroy(container && panel && container->parent() == panel ? container : o);
    }
    letters.clear();
    if (GameObject* copy = countToTenLetter.get()) scene()->Destroy(copy);
}
