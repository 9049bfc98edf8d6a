// The hand's demonstrations: ghost stones carried into the monster's mouth, the first number of count
// to ten carried to the mouth, and a stroke across a petting zone. Each repeats until the run ends.
#include "tutorial/Tutorial.h"

#include "content/GameplaySettings.h"
#include "letters/LetterController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shared/PlayHost.h"
#include "shared/SceneNames.h"
#include "widgets/UIPopInOut.h"

#include <algorithm>

using platform::GameObject;
using platform::Routine;
using platform::Vec2;
using platform::Vec3;

namespace {
// Object name of the number that count to ten copies; the ghost's own name is built from it as
// well.
constexpr const char* kFirstNumber = "LetterPrefab 1";

// With no current PlayHost this answers false, so a missing game never holds the hand still.
bool gamePaused() {
    PlayHost* game = PlayHost::current();
    return game && game->isPaused();
}

// Reaches the hand and its direct children only; anything nested deeper keeps the active state it
// had.
void switchOn(GameObject& hand) {
    hand.SetActive(true);
    for (auto& child : hand.children())
        child->SetActive(true);
}

// A ghost is seen through, lets every touch pass and never acts.
void makeGhostly(GameObject& object) {
    auto* group = object.GetComponent<platform::CanvasGroup>();
    if (!group) group = object.AddComponent<platform::CanvasGroup>();
    group->alpha = 0.5f;
    group->blocksRaycasts = false;
    // removeGhosts recognises a ghost in the panel by this flag, so a copy left interactable would
    // stay there after the round.
    group->interactable = false;
}

// The game's own behaviours on a copy are switched off; its pictures and its group stay.
void disableBehaviours(GameObject& object) {
    // Looks at the components on this one object, not at those of its children. The CanvasGroup is
    // spared because it carries the ghost's transparency and lets touches through.
    for (auto& c : object.components()) {
        auto* part = c.get();
        if (dynamic_cast<platform::Image*>(part) || dynamic_cast<platform::Label*>(part) ||
            dynamic_cast<platform::CanvasGroup*>(part))
            continue;
        part->setEnabled(false);
    }
}

// Grows a merged ghost as a merged stone grows, up to the largest a stone gets.
void growBy(LetterController& ghost, Vec3 from, size_t comboIndex) {
    const auto& steps = GameplaySettings::LetterComboScale;
    // Indexes past the end use the last entry of the table, which must hold at least one, since
    // size() - 1 would wrap on an empty table.
    const Vec3 grown = from * steps[std::min(comboIndex, steps.size() - 1)];
    // Growth past the maximum on both axes is dropped, not clamped, and the ghost keeps the scale
    // it had.
    if (grown.x <= GameplaySettings::LetterComboMaxScale || grown.y <= GameplaySettings::LetterComboMaxScale)
        ghost.transform().localScale = grown;
}
} // namespace

// Moves the hand before switching it on, so it does not appear first at its old place.
void Tutorial::showHandAt(Vec3 world) {
    GameObject* hand = tutorialHandImage.get();
    if (!hand) return;
    hand->transform.setPosition(world);
    switchOn(*hand);
}

// Copies each letter's container into the panel and appends the copy's LetterController to
// letters, in the order of found. The list must not be empty and must hold no null, as its front
// is read unchecked. Letters without a container are skipped, so fewer ghosts than letters may
// result.
void Tutorial::makeGhosts(const std::vector<LetterController*>& found) {
    auto* owner = GetComponent<TutorialController>();
    GameObject* panel = owner ? owner->PanelTutorial.get() : nullptr;
    if (!panel) {
        platform::Log::warning("Tutorial panel is missing - the hand shows no stones");
        return;
    }
    initialLocation = found.front()->transform().position();
    for (LetterController* letter : found) {
        GameObject* container = letter->gameObject()->parent();
        if (!container) continue;
        GameObject* copy = scene()->Instantiate(*container, panel);
        copy->name = container->name + " (tutorial)";
        copy->transform.setPosition(container->transform.position());
        copy->transform.localEulerAngles = container->transform.localEulerAngles;
        auto* ghost = copy->GetComponentInChildren<LetterController>(true);
        if (!ghost) {
            // Without a LetterController the copy can't be carried, and it would linger in the
            // panel if it were not destroyed here.
            scene()->Destroy(copy);
            continue;
        }
        // Scale, visibility and images are set outright, so the ghost starts at full size and in
        // view whatever state its letter was copied in.
        ghost->transform().localScale = Vec3::one();
        ghost->SetVisible(true);
        for (auto* image : ghost->gameObject()->GetComponentsInChildren<platform::Image>(true))
            image->setEnabled(true);
        makeGhostly(*ghost->gameObject());
        if (GameObject* fx = ghost->ParticlesMergeAccept.get()) fx->SetActive(false);
        if (GameObject* fx = ghost->ParticlesMergeReject.get()) fx->SetActive(false);
        // Placed where the letter is headed, not where it stands at this moment.
        ghost->transform().setPosition(letter->mTargetPosition());
        // Its drag handler stays quiet: the hand, not the finger, moves it.
        ghost->isActive = false;
        ghost->isDragable = false;
        ghost->setEnabled(false);
        letters.emplace_back(ghost);
    }
}

// Drops the references first, then destroys the panel's children that hold at least one
// non-interactable CanvasGroup. Other children of the panel stay, and without a panel only the
// references are cleared.
void Tutorial::removeGhosts() {
    firstLetter.reset();
    letters.clear();
    auto* owner = GetComponent<TutorialController>();
    GameObject* panel = owner ? owner->PanelTutorial.get() : nullptr;
    if (!panel) return;
    for (auto& container : panel->children()) {
        bool ghostly = false;
        for (auto* group : container->GetComponentsInChildren<platform::CanvasGroup>(true))
            ghostly = ghostly || !group->interactable;
        if (ghostly) scene()->Destroy(container.get());
    }
}

// One pass waits for the game to be idle, copies the correct letters, carries the copies together
// and into the mouth, then clears them away. It ends by itself only when no ghost could be made;
// otherwise it goes on until the run is stopped.
Routine Tutorial::FeedGameLetter() {
    for (;;) {
        if (State == TutorialState::Inactive) co_await platform::NextFrame();
        GameObject* monster = scene()->Find(scene_names::kMonster);
        startButton = monster;
        auto* game = PlayHost::current();
        // The monster stands in the world; the hand points at its hand in canvas units, from its own
        // place on the canvas.
        PointAt(game ? game->getMonsterHandPosition() : Vec2{}, nullptr);
        // PlayHost is looked up afresh at each check; while there is none, the wait simply
        // continues.
        co_await platform::WaitUntil([] {
            auto* g = PlayHost::current();
            return g && g->State() == GameState::SegmentIdle;
        });
        if (GameObject* hand = tutorialHandImage.get())
            if (auto* pop = hand->GetComponent<UIPopInOut>()) pop->PopOut();
        State = TutorialState::InGame;
        // Held as references because letters can be destroyed during the wait below; those that
        // are gone by then are left out of found.
        std::vector<platform::Ref<LetterController>> wanted;
        for (LetterController* letter : findCorrectLetters())
            wanted.emplace_back(letter);
        // The hand's pop-out takes three steps of 1/5 s, about 0.6 s, and may then switch the hand
        // off. A wait shorter than that would let the pop-out hide the hand after showHandAt has
        // shown it again.
        co_await platform::WaitSeconds(0.75f);

        std::vector<LetterController*> found;
        for (auto& letter : wanted)
            if (letter) found.push_back(letter.get());
        if (!found.empty()) makeGhosts(found);
        // Covers no correct letters, a missing panel and failed copies alike. EndTutorial stops
        // and destroys this very run, so the routine returns at once and touches nothing more.
        if (letters.empty()) {
            if (auto* owner = GetComponent<TutorialController>()) owner->EndTutorial();
            co_return;
        }
        firstLetter = letters.front();
        firstLetter->isTutorial = true;
        showHandAt(firstLetter->transform().position());

        co_await carryLetters();
        co_await carryToMouth();
        // Keeps the ghosts in place while the game is paused, so they are not cleared away under a
        // pause.
        co_await platform::WaitWhile(gamePaused);
        removeGhosts();
    }
}

// Walks the hand from ghost to ghost, bringing the previous one along. With three ghosts it rests
// on the first, carries the first to the second, then the second to the third. If the hand or a
// ghost is gone it returns early, and carryToMouth makes its own checks.
Routine Tutorial::carryLetters() {
    for (size_t k = 0; k < letters.size(); ++k) {
        GameObject* hand = tutorialHandImage.get();
        LetterController* target = letters[k].get();
        if (!hand || !target) co_return;
        // For the first ghost both points are the same, because FeedGameLetter has just put the
        // hand there; the hand therefore rests on it for the whole 1.5 s.
        const Vec3 start = hand->transform.position(), destination = target->transform().position();
        float t = 0;
        for (;;) {
            // The hand can be destroyed while the routine waits for a frame, so the reference is
            // tested before the raw pointer is used again.
            if (!tutorialHandImage) co_return;
            if (!gamePaused()) {
                // The hand reaches the stone in a third of the time and rests on it.
                hand->transform.setPosition(Vec3::lerp(start, destination, t * 1.5f * MovingSpeedMultiplier));
                if (k > 0)
                    if (LetterController* carried = letters[k - 1].get())
                        carried->transform().setPosition(hand->transform.position());
                // t passes 1 after 1.5 s of unpaused time. During a pause neither t nor the hand
                // moves, but the loop still yields every frame.
                t += platform::Time::deltaTime() / 1.5f;
            }
            if (t > 1) break;
            co_await platform::NextFrame();
        }
        if (k > 0) {
            // The carried stone has merged into this one, which grows as a merged stone does.
            if (LetterController* merged = letters[k - 1].get())
                if (auto* group = merged->getCanvasGroup()) group->alpha = 0;
            if (LetterController* grown = letters[k].get())
                growBy(*grown, grown->transform().localScale, k - 1);
        }
        hand->transform.setPosition(destination);
        co_await platform::NextFrame();
    }
    // The last ghost is scaled once more, now from the scale of the ghost before it: with three
    // ghosts, the second's scale times entry 3, or the last entry of a shorter table. A single
    // ghost is left as it is.
    const size_t n = letters.size();
    if (n > 1 && letters[n - 1] && letters[n - 2])
        growBy(*letters[n - 1], letters[n - 2]->transform().localScale, n);
}

// Carries the last ghost, the one the others merged into; the first is only asked where the mouth
// is.
Routine Tutorial::carryToMouth() {
    GameObject* hand = tutorialHandImage.get();
    if (!hand || letters.empty() || !letters.front()) co_return;
    const Vec2 mouth = letters.front()->getMonsterMouth();
    const Vec3 start = hand->transform.position(), destination{mouth.x, mouth.y, 0};
    float t = 0;
    for (;;) {
        if (!tutorialHandImage) co_return;
        if (!gamePaused()) {
            hand->transform.setPosition(Vec3::lerp(start, destination, t * MovingSpeedMultiplier));
            if (LetterController* last = letters.back().get())
                last->transform().setPosition(hand->transform.position());
            t += platform::Time::deltaTime() / 1.5f;
        }
        if (t > 1) break;
        co_await platform::NextFrame();
    }
    hand->transform.setPosition(destination);
    // Leaves the ghost at the mouth for a moment before the caller removes it.
    co_await platform::WaitSeconds(0.05f);
}

// Each pass makes a fresh ghost of the first number, carries it to the mouth and destroys it. The
// routine ends when the number or the hand can't be found, and unlike the stone demonstration it
// does not check for a pause.
Routine Tutorial::FeedCountToTenGameLetters() {
    State = TutorialState::InGame;
    co_await platform::WaitSeconds(0.05f);
    for (;;) {
        GameObject* number = scene()->Find(kFirstNumber);
        GameObject* hand = tutorialHandImage.get();
        if (!number || !hand) co_return;
        // The ghost sits beside the real number, not in the tutorial panel, so removeGhosts would
        // not find it and the loop destroys it itself.
        GameObject* copy = scene()->Instantiate(*number, number->parent());
        // Renamed, so that the game never mistakes the ghost for its own first number.
        copy->name = std::string(kFirstNumber) + " (tutorial)";
        copy->transform.setPosition(number->transform.position());
        copy->transform.localEulerAngles = number->transform.localEulerAngles;
        countToTenLetter = copy;
        initialLocation = number->transform.position();
        showHandAt(initialLocation);
        makeGhostly(*copy);
        disableBehaviours(*copy);

        const Vec2 mouth = getMonsterMouth();
        const Vec3 start = hand->transform.position(), destination{mouth.x, mouth.y, 0};
        float t = 0;
        for (;;) {
            if (!tutorialHandImage) co_return;
            hand->transform.setPosition(Vec3::lerp(start, destination, t * MovingSpeedMultiplier));
            if (GameObject* ghost = countToTenLetter.get())
                ghost->transform.setPosition(hand->transform.position());
            t += platform::Time::deltaTime() / 1.5f;
            // Ends within one unit of the mouth or after 1.5 s, whichever comes first.
            if (Vec3::distance(hand->transform.position(), destination) < 1 || t > 1) break;
            co_await platform::NextFrame();
        }
        hand->transform.setPosition(destination);
        if (GameObject* ghost = countToTenLetter.get()) scene()->Destroy(ghost);
        // Set back before the next frame, so the hand jumps to the number instead of travelling
        // there.
        hand->transform.setPosition(initialLocation);
        co_await platform::NextFrame();
    }
}

// Strokes from the left part of the zone to the right, with new random heights for every stroke,
// and ends once the zone or the hand is gone.
Routine Tutorial::FeedPettingMonster(platform::Ref<GameObject> go) {
    State = TutorialState::InGame;
    co_await platform::WaitSeconds(0.1f);
    for (;;) {
        GameObject* zone = go.get();
        GameObject* hand = tutorialHandImage.get();
        if (!zone || !hand) co_return;
        const float W = zone->transform.size.x, X = zone->transform.localPosition.x;
        const float Y = getMonsterBody(zone).y;
        // The stroke covers the middle 90% of the width. With X = 0, W = 400 and Y = 200 it runs
        // from x = -180 to 180, each end at its own height between 100 and 300.
        initialLocation = {X - 0.45f * W, Y + (platform::Random::value() - 0.5f) * Y, 0};
        hand->transform.setPosition(initialLocation);
        switchOn(*hand);
        // The hand moves two levels above the zone; if there is no such object it stays where it
        // is. EndTutorial later takes it home.
        GameObject* holder = zone->parent() ? zone->parent()->parent() : nullptr;
        if (holder && hand->parent() != holder) hand->SetParent(holder, true);
        hand->transform.localScale = Vec3::one();
        // Read back after the change of parent, so the stroke begins where the hand now stands.
        const Vec3 start = hand->transform.position();
        const Vec3 destination{X + 0.45f * W, Y + (platform::Random::value() - 0.5f) * Y, 0};
        float t = 0;
        for (;;) {
            if (!tutorialHandImage) co_return;
            hand->transform.setPosition(Vec3::lerp(start, destination, t * MovingSpeedMultiplier));
            t += platform::Time::deltaTime() / 1.5f;
            if (Vec3::distance(hand->transform.position(), destination) < 1 || t > 1) break;
            co_await platform::NextFrame();
        }
        hand->transform.setPosition(destination);
        co_await platform::NextFrame();
    }
}
