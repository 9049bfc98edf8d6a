#include "autoplay/ScriptedChild.h"

#include "autoplay/DragRoute.h"

#include "content/Level.h"
#include "content/Segment.h"
#include "content/Stone.h"
#include "letters/BoosterController.h"
#include "letters/LetterController.h"
#include "letters/MonsterCalloutController.h"
#include "levelplay/GameplayController.h"
#include "levelplay/StartButton.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectUtility.h"
#include "services/CanvasPoint.h"
#include "shared/SceneNames.h"

#include <algorithm>
#include <array>
#include <memory>

using platform::Ref;
using platform::Vec2;
using LS = LetterController::LetterState;

namespace {

// Booster tiles sit in holders of their own name (the spawner's rule); letters never gather them.
bool isBooster(const LetterController& letter) {
    const platform::GameObject* holder = letter.gameObject()->parent();
    return holder && holder->name == scene_names::kBoosterStone;
}

// Only the lose-segment booster hurts; every other one helps or does no harm.
bool harmful(const LetterController& letter) {
    const auto* booster = dynamic_cast<const BoosterController*>(&letter);
    return booster && booster->Model() && booster->Model()->Type == BoosterType::LoseSegment;
}

const std::string& valueOf(const LetterController& letter) {
    static const std::string none;
    return letter.stone() ? letter.stone()->value : none;
}

float distance(Vec2 a, Vec2 b) {
    return Vec2::distance(a, b);
}

Vec2 at(const LetterController& letter) {
    return letter.transform().position().xy();
}

// On its way to a spawn point; a stone that has arrived stays "moving" but keeps its place.
bool travelling(const LetterController& letter) {
    return letter.moving() && Vec2::distance(at(letter), letter.mTargetPosition().xy()) > 1;
}

bool within(const platform::GameObject* object, const platform::GameObject* ancestor) {
    for (; object; object = object->parent())
        if (object == ancestor) return true;
    return false;
}

} // namespace

ScriptedChild::ScriptedChild(GameplayController& game, platform::HeadlessBackend& screen, float mistakes)
    : mGame(game), mHand(screen), mMistakes(mistakes) {}

float ScriptedChild::pause() const {
    return platform::Random::Range(kPauseMin, kPauseMax);
}

void ScriptedChild::step(float dt) {
    if (mBonus.step(mGame.BonusGameHolder.get(), mHand)) {
        mHand.step(dt);
        return;
    }
    auto* monster = mGame.CurrentActive.get();
    if (monster && monster != mSegmentMonster.get()) beginSegment(*monster);
    if (!mHand.busy() && monster) {
        if (mGame.State() == GameState::ThoughtBubbleAnimation)
            tapStartButton();
        else if (mGame.State() == GameState::SegmentIdle)
            feedNext();
    }
    mHand.step(dt);
    // Let go and start again: the stones go back to their places.
    if (mLetGo) {
        platform::Log::info("Autoplay: a stone came to rest under the finger, which lets go");
        mHand.abort();
        mLetGo = false;
    }
}

void ScriptedChild::beginSegment(MonsterCalloutController& monster) {
    mSegmentMonster = &monster;
    mHand.abort();
    mPlaySince = -1;
    mStartTaps = 0;
    mLastStartTap = -1;
    mPlan = Plan::Right;
    const bool mistake = mMistakes >= 1 || (mMistakes > 0 && platform::Random::value() < mMistakes);
    if (mistake) mPlan = platform::Random::value() < 0.5f ? Plan::WrongStone : Plan::TimeOut;
    mWantsBooster = platform::Random::value() < 0.5f;
    static constexpr std::array<const char*, 3> kPlanNames{"right stones", "a wrong stone", "no stone"};
    platform::Log::info("Autoplay: level " + std::to_string(mGame.CurrentLevelIndex() + 1) + " segment " +
                        std::to_string(mGame.CurrentSegmentIndex() + 1) + ", the child feeds " +
                        kPlanNames[static_cast<size_t>(mPlan)]);
}

// The start button is tapped when it takes taps; a stand-in without a button is simply waited for.
void ScriptedChild::tapStartButton() {
    auto* start = mGame.startButton.get();
    platform::GameObject* object = start ? start->gameObject() : nullptr;
    auto* button = object ? object->GetComponent<platform::Button>() : nullptr;
    if (!button || !object->activeInHierarchy() || !button->IsInteractable()) return;
    const float now = platform::Time::time();
    if (mStartTaps >= 3 || (mLastStartTap >= 0 && now - mLastStartTap < 1)) return;
    ++mStartTaps;
    mLastStartTap = now;
    const Vec2 where = object->transform.position().xy();
    mHand.wait(pause());
    mHand.tap([where] { return std::optional<Vec2>(where); });
}

// Stones are still on their way into the mouth, or a drag has not been let go.
bool ScriptedChild::busyWithStones() const {
    for (auto* letter : mGame.AllLetters()) {
        const LS s = letter->State();
        if (s == LS::Selected || s == LS::WaitingForMonster || s == LS::GoingToMonster) return true;
    }
    return false;
}

// Every stone of the letter has shown up and can be touched, so that they can all be merged in one
// drag; the child does not wait longer than its patience.
bool ScriptedChild::allShownUp(const std::string& value) const {
    if (platform::Time::time() - mPlaySince >= kSettleWait) return true;
    for (auto* letter : mGame.AllLetters())
        if (valueOf(*letter) == value && (!letter->IsShownup() || !letter->isActive)) return false;
    return true;
}

std::vector<LetterController*> ScriptedChild::touchable() const {
    std::vector<LetterController*> out;
    for (auto* letter : mGame.AllLetters()) {
        const LS s = letter->State();
        if (letter->stone() && letter->isActive && letter->IsShownup() && !isBooster(*letter) &&
            (s == LS::Idle || s == LS::Warning))
            out.push_back(letter);
    }
    return out;
}

void ScriptedChild::feedNext() {
    if (mPlaySince < 0) mPlaySince = platform::Time::time();
    if (mPlan == Plan::TimeOut || busyWithStones()) return;
    Level* level = mGame.CurrentLevel();
    Segment* segment = mGame.CurrentSegment();
    auto* monster = mGame.CurrentActive.get();
    if (!level || !segment || !monster) return;
    if (feedBooster()) return;
    const auto& required = segment->MonsterRequiredLetters;
    const bool word = isWordKind(level->monsterInputType);
    const size_t index = word ? static_cast<size_t>(std::max(monster->requiredLetterIndex, 0)) : 0;
    if (index >= required.size()) return;
    const std::string& needed = required[index];

    std::vector<LetterController*> right, wrong, foreign;
    for (auto* letter : touchable()) {
        const std::string& value = valueOf(*letter);
        if (mPlan == Plan::Right && value != needed) continue;
        if (!pressPoint(*letter, word || mPlan == Plan::WrongStone)) continue;
        if (value == needed)
            right.push_back(letter);
        else
            (std::find(required.begin(), required.end(), value) == required.end() ? foreign : wrong)
                .push_back(letter);
    }
    if (mPlan == Plan::WrongStone) {
        // A stone that is in no way asked for is the surest mistake.
        if (!foreign.empty())
            feed(*foreign.front(), {}, true, false);
        else if (!wrong.empty())
            feed(*wrong.front(), {}, true, false);
        else if (platform::Time::time() - mPlaySince >= kSettleWait)
            mPlan = Plan::TimeOut; // nothing wrong to feed: the clock makes the mistake
        return;
    }
    if (right.empty()) return;
    // Whatever the carried stone is to merge or gather should be there first.
    const bool waiting =
        word ? std::any_of(required.begin() + static_cast<std::ptrdiff_t>(index), required.end(),
                           [this](const std::string& value) { return !allShownUp(value); })
             : !allShownUp(needed);
    if (waiting) return;
    // The stone farthest from the monster is carried; in a letter request it merges its equals on the
    // way, nearest first, so the finger does not criss-cross the playground. In a word it gathers the
    // letters that come after it, in the word's order, which is the order the monster eats them in.
    const Vec2 mouth = dropPoint().value_or(Vec2{});
    std::sort(right.begin(), right.end(),
              [&](auto* a, auto* b) { return distance(at(*a), mouth) > distance(at(*b), mouth); });
    LetterController* first = right.front();
    std::vector<LetterController*> chain;
    std::vector<LetterController*> rest = touchable();
    rest.erase(std::remove(rest.begin(), rest.end(), first), rest.end());
    Vec2 from = at(*first);
    auto takeNearest = [&](const std::string& value) -> LetterController* {
        LetterController* best = nullptr;
        for (auto* letter : rest)
            if (valueOf(*letter) == value &&
                (!best || distance(at(*letter), from) < distance(at(*best), from)))
                best = letter;
        if (best) {
            rest.erase(std::find(rest.begin(), rest.end(), best));
            from = at(*best);
        }
        return best;
    };
    if (word) {
        for (size_t i = index + 1; i < required.size(); ++i) {
            LetterController* next = takeNearest(required[i]);
            if (!next) break;
            chain.push_back(next);
        }
    } else {
        while (LetterController* equal = takeNearest(needed))
            chain.push_back(equal);
    }
    feed(*first, chain, word, word);
}

bool ScriptedChild::feedBooster() {
    // A helpful booster when the child feels like it, a harmful one as the segment's mistake.
    const bool helpful = mPlan == Plan::Right && mWantsBooster;
    const bool bad = mPlan == Plan::WrongStone;
    if (!helpful && !bad) return false;
    for (auto* letter : mGame.AllLetters()) {
        const LS s = letter->State();
        if (!isBooster(*letter) || !letter->isActive || !letter->IsShownup() || s != LS::Idle) continue;
        if (harmful(*letter) != bad || !pressPoint(*letter, true)) continue;
        // One booster a segment is enough.
        mWantsBooster = false;
        ++mBoostersTaken;
        platform::Log::info(std::string("Autoplay: takes a ") + (bad ? "harmful" : "helpful") + " booster");
        feed(*letter, {}, true, false);
        return true;
    }
    return false;
}

void ScriptedChild::feed(LetterController& first, const std::vector<LetterController*>& chain, bool avoidAll,
                         bool inOrder) {
    Ref<LetterController> dragged(&first);
    platform::Log::info("Autoplay: feeds " + valueOf(first) + " gathering " + std::to_string(chain.size()) +
                        " on the way");
    // A careful finger only sets off on a way that is clear now; without one it keeps still until a
    // travelling stone has gone by.
    auto routeAround = [this, dragged, avoidAll](Ref<LetterController> target) {
        return [this, dragged, avoidAll, target](Vec2 from, Vec2 to) {
            const Vec2 canvas = platform::Canvas::canvasSize();
            // A stone came to rest under the finger: no move leaves it without a drag over that stone.
            for (auto* other : obstacles(dragged, target, avoidAll))
                if (!travelling(*other) && canvasRect(*other, 0).contains(from)) mLetGo = true;
            const auto others = keepOut(dragged, target, avoidAll);
            auto route =
                DragRoute::plan(from, to, others, {-canvas.x / 2, -canvas.y / 2, canvas.x, canvas.y});
            Vec2 here = from;
            for (Vec2 corner : route) {
                if (!DragRoute::clear(here, corner, others)) route.clear();
                here = corner;
            }
            return route;
        };
    };
    mHand.wait(pause());
    mHand.press([this, dragged, avoidAll]() -> std::optional<Vec2> {
        if (!dragged || !dragged->gameObject()->activeInHierarchy()) return std::nullopt;
        return pressPoint(*dragged, avoidAll);
    });
    // Once a letter of the word cannot be had, the ones after it would be gathered out of turn: the
    // finger takes what it has to the monster.
    auto broken = std::make_shared<bool>(false);
    for (auto* other : chain) {
        Ref<LetterController> target(other);
        mHand.moveTo(
            [this, dragged, target, avoidAll, inOrder, broken]() -> std::optional<Vec2> {
                if (*broken) return std::nullopt;
                const bool there = target && target->gameObject()->activeInHierarchy() && target->isActive;
                const LS s = there ? target->State() : LS::Disapear;
                if (s == LS::Selected) return std::nullopt; // gathered
                if (s != LS::Idle && s != LS::Warning) {
                    *broken = inOrder;
                    return std::nullopt;
                }
                // A part of the stone clear of every stone to keep out of: one half hidden under a stone
                // of another letter cannot be gathered without spoiling the drag. While it is all
                // covered the middle is aimed at, and no way leads there until the cover has moved on.
                return clearPointOf(*target, keepOut(dragged, target, avoidAll)).value_or(at(*target));
            },
            routeAround(target));
    }
    // A booster that touches a stone on the way fires on it and is gone, and the finger holds that stone
    // now: the child lets go where it is rather than feed the monster a stone it never chose.
    mHand.moveTo(
        [this, dragged]() -> std::optional<Vec2> {
            if (!dragged) return std::nullopt;
            return dropPoint();
        },
        routeAround({}));
    mHand.hold(1.0f / 30);
    mHand.release();
}

// A point of the stone that a press really reaches, where nothing drawn above it (a thought bubble, a
// button) takes the touch, and that lies on no stone the drag must not meet. Like a child, the finger
// goes for the middle, else for a part that shows.
std::optional<Vec2> ScriptedChild::pressPoint(const LetterController& letter, bool avoidAll) const {
    static constexpr std::array<float, 5> kSteps{0, -0.25f, 0.25f, -0.45f, 0.45f};
    auto* engine = platform::Engine::instance();
    platform::Scene* scene = letter.scene();
    if (!engine || !scene) return std::nullopt;
    const platform::GameObject* holder = letter.gameObject()->parent();
    const auto others = keepOut(Ref<LetterController>(const_cast<LetterController*>(&letter)), {}, avoidAll);
    const platform::Rect r = canvasRect(letter, 0);
    for (float dy : kSteps)
        for (float dx : kSteps) {
            const Vec2 p = r.center() + Vec2{dx * r.width, dy * r.height};
            if (std::any_of(others.begin(), others.end(),
                            [p](const platform::Rect& k) { return k.contains(p); }))
                continue;
            if (within(engine->events().raycast(*scene, platform::EventSystem::canvasToScreen(p)), holder))
                return p;
        }
    return std::nullopt;
}

std::optional<Vec2> ScriptedChild::clearPointOf(const LetterController& letter,
                                                const std::vector<platform::Rect>& keepOut) {
    static constexpr std::array<float, 5> kSteps{0, -0.2f, 0.2f, -0.4f, 0.4f};
    const platform::Rect r = canvasRect(letter, 0);
    for (float dy : kSteps)
        for (float dx : kSteps) {
            const Vec2 p = r.center() + Vec2{dx * r.width, dy * r.height};
            if (std::none_of(keepOut.begin(), keepOut.end(),
                             [p](const platform::Rect& k) { return k.contains(p); }))
                return p;
        }
    return std::nullopt;
}

platform::Rect ScriptedChild::canvasRect(const LetterController& letter, float margin) {
    const platform::Transform& t = letter.transform();
    const platform::Vec3 scale = t.lossyScale();
    const platform::Rect local = t.localRect();
    const Vec2 centre = at(letter);
    return {centre.x + local.x * scale.x - margin, centre.y + local.y * scale.y - margin,
            local.width * scale.x + 2 * margin, local.height * scale.y + 2 * margin};
}

// The stones a drag event must not meet, as rectangles in canvas units: every stone but the dragged one,
// the selected ones (the game passes them by) and the one the finger is heading for. In a letter request
// stones of the same letter may be met too: they merge. A travelling stone is given room for where it
// will be before the way is planned again.
std::vector<LetterController*> ScriptedChild::obstacles(const Ref<LetterController>& dragged,
                                                        const Ref<LetterController>& target,
                                                        bool avoidAll) const {
    const std::string draggedValue = dragged ? valueOf(*dragged) : std::string();
    std::vector<LetterController*> out;
    for (auto* letter : mGame.AllLetters()) {
        if (letter == dragged.get() || letter == target.get() || !letter->stone() ||
            letter->State() == LS::Selected)
            continue;
        if (!avoidAll && !isBooster(*letter) && valueOf(*letter) == draggedValue) continue;
        out.push_back(letter);
    }
    return out;
}

std::vector<platform::Rect> ScriptedChild::keepOut(const Ref<LetterController>& dragged,
                                                   const Ref<LetterController>& target, bool avoidAll) const {
    static constexpr float kStillMargin = 4, kMovingMargin = 40;
    std::vector<platform::Rect> out;
    for (auto* letter : obstacles(dragged, target, avoidAll))
        out.push_back(canvasRect(*letter, travelling(*letter) ? kMovingMargin : kStillMargin));
    return out;
}

// Where a release feeds the monster: its mouth, when a release there reaches it (the ray finds the
// object tagged "Monster" or the hole button lies under it); else the hole button; else that object.
std::optional<Vec2> ScriptedChild::dropPoint() const {
    platform::Scene* scene = mGame.scene();
    if (!scene) return std::nullopt;
    if (auto* figure = scene->Find(scene_names::kMonster))
        if (auto* mouth = figure->FindChild(scene_names::kMouth)) {
            const Vec2 p = canvas_point::worldToCanvas(mouth->transform.position(), mGame.LettersPanel.get());
            if (releaseFeeds(p)) return p;
        }
    if (auto* hole = mGame.MonsterHoleButton.get()) return hole->transform().position().xy();
    if (auto* body = scene->FindWithTag(scene_names::kMonsterTag))
        return canvas_point::worldToCanvas(body->transform.position(), mGame.LettersPanel.get());
    return std::nullopt;
}

bool ScriptedChild::releaseFeeds(Vec2 canvas) const {
    const Vec2 screen = platform::EventSystem::canvasToScreen(canvas);
    if (auto* hole = mGame.MonsterHoleButton.get())
        if (platform::RectUtility::RectangleContainsScreenPoint(hole->transform(), screen)) return true;
    const platform::Camera* cam = platform::Camera::main();
    if (!cam) return false;
    const platform::Vec3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    for (auto* hit : platform::Physics2D::OverlapPointAll(world.xy()))
        if (hit->gameObject()->tag == scene_names::kMonsterTag) return true;
    return false;
}
