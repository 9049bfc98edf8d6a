#include "autoplay/ScriptedChild.h"

#include "content/Level.h"
#include "content/Segment.h"
#include "content/Stone.h"
#include "letters/LetterController.h"
#include "letters/MonsterCalloutController.h"
#include "levelplay/CanvasPoint.h"
#include "levelplay/GameplayController.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectUtility.h"
#include "standins/StartButton.h"

#include <algorithm>
#include <array>

using platform::Ref;
using platform::Vec2;
using LS = LetterController::LetterState;

namespace {

// Booster tiles sit in holders of their own name (the spawner's rule); the child leaves them alone.
bool isBooster(const LetterController& letter) {
    const platform::GameObject* holder = letter.gameObject()->parent();
    return holder && holder->name == "Booster Stone";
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

ChildHand::Target track(const Ref<LetterController>& letter) {
    return [letter]() -> std::optional<Vec2> {
        if (!letter || !letter->gameObject()->activeInHierarchy()) return std::nullopt;
        return at(*letter);
    };
}

bool within(const platform::GameObject* object, const platform::GameObject* ancestor) {
    for (; object; object = object->parent())
        if (object == ancestor) return true;
    return false;
}

// A point of the stone that a press really reaches: where nothing drawn above it (a thought bubble, a
// button) takes the touch. Like a child, the finger goes for the middle, else for a corner that shows.
std::optional<Vec2> pressablePoint(const LetterController& letter) {
    static constexpr std::array<float, 5> kSteps{0, -0.25f, 0.25f, -0.45f, 0.45f};
    auto* engine = platform::Engine::instance();
    platform::Scene* scene = letter.scene();
    if (!engine || !scene) return std::nullopt;
    const platform::GameObject* holder = letter.gameObject()->parent();
    const Vec2 centre = at(letter);
    const platform::Vec3 scale = letter.transform().localScale;
    const Vec2 size{letter.transform().size.x * scale.x, letter.transform().size.y * scale.y};
    for (float dy : kSteps)
        for (float dx : kSteps) {
            const Vec2 p{centre.x + dx * size.x, centre.y + dy * size.y};
            if (within(engine->events().raycast(*scene, platform::EventSystem::canvasToScreen(p)), holder))
                return p;
        }
    return std::nullopt;
}

ChildHand::Target pressOn(const Ref<LetterController>& letter) {
    return [letter]() -> std::optional<Vec2> {
        if (!letter || !letter->gameObject()->activeInHierarchy()) return std::nullopt;
        return pressablePoint(*letter);
    };
}

} // namespace

ScriptedChild::ScriptedChild(GameplayController& game, platform::HeadlessBackend& screen, float mistakes)
    : mGame(game), mHand(screen), mMistakes(mistakes) {}

float ScriptedChild::pause() const {
    return platform::Random::Range(kPauseMin, kPauseMax);
}

void ScriptedChild::step(float dt) {
    auto* monster = mGame.CurrentActive.get();
    if (monster && monster != mSegmentMonster.get()) beginSegment(*monster);
    if (!mHand.busy() && monster) {
        if (mGame.State() == GameState::ThoughtBubbleAnimation)
            tapStartButton();
        else if (mGame.State() == GameState::SegmentIdle)
            feedNext();
    }
    mHand.step(dt);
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

// Every stone has shown up and come to rest, or the child has waited long enough.
bool ScriptedChild::settled() const {
    if (platform::Time::time() - mPlaySince >= kSettleWait) return true;
    for (auto* letter : mGame.AllLetters())
        if (letter->stone() && (!letter->IsShownup() || !letter->isActive)) return false;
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
    if (mPlan == Plan::TimeOut || busyWithStones() || !settled()) return;
    Level* level = mGame.CurrentLevel();
    Segment* segment = mGame.CurrentSegment();
    auto* monster = mGame.CurrentActive.get();
    if (!level || !segment || !monster) return;
    const auto& required = segment->MonsterRequiredLetters;
    const bool word = isWordKind(level->monsterInputType);
    const size_t index = word ? static_cast<size_t>(std::max(monster->requiredLetterIndex, 0)) : 0;
    if (index >= required.size()) return;
    const std::string& needed = required[index];

    std::vector<LetterController*> right, wrong, foreign;
    for (auto* letter : touchable()) {
        const std::string& value = valueOf(*letter);
        if (mPlan == Plan::Right && value != needed) continue;
        if (!pressablePoint(*letter)) continue;
        if (value == needed)
            right.push_back(letter);
        else
            (std::find(required.begin(), required.end(), value) == required.end() ? foreign : wrong)
                .push_back(letter);
    }
    if (mPlan == Plan::WrongStone) {
        // A stone that is in no way asked for is the surest mistake.
        if (!foreign.empty())
            feed(*foreign.front(), {}, true);
        else if (!wrong.empty())
            feed(*wrong.front(), {}, true);
        else if (platform::Time::time() - mPlaySince >= kSettleWait)
            mPlan = Plan::TimeOut; // nothing wrong to feed: the clock makes the mistake
        return;
    }
    if (right.empty()) return;
    // The stone farthest from the monster is carried; in a letter request it gathers its equals on the way.
    const auto drop = dropPoint();
    const Vec2 mouth = drop.value_or(Vec2{});
    std::sort(right.begin(), right.end(),
              [&](auto* a, auto* b) { return distance(at(*a), mouth) > distance(at(*b), mouth); });
    LetterController* first = right.front();
    std::vector<LetterController*> merges;
    if (!word) {
        // Nearest neighbour first, so the finger does not criss-cross the playground.
        std::vector<LetterController*> rest(right.begin() + 1, right.end());
        Vec2 from = at(*first);
        while (!rest.empty()) {
            auto nearest = std::min_element(rest.begin(), rest.end(), [&](auto* a, auto* b) {
                return distance(at(*a), from) < distance(at(*b), from);
            });
            merges.push_back(*nearest);
            from = at(**nearest);
            rest.erase(nearest);
        }
    }
    feed(*first, merges, word);
}

void ScriptedChild::feed(LetterController& first, const std::vector<LetterController*>& merges,
                         bool avoidAll) {
    Ref<LetterController> dragged(&first);
    auto avoid = [this, dragged, avoidAll](Vec2 p) { return inTheWay(p, dragged, avoidAll); };
    mHand.wait(pause());
    mHand.press(pressOn(dragged));
    for (auto* other : merges)
        mHand.moveTo(track(Ref<LetterController>(other)), avoid);
    mHand.moveTo([this] { return dropPoint(); }, avoid);
    mHand.hold(1.0f / 30);
    mHand.release();
}

// Would a drag event at this point meet a stone that spoils the drag? In a letter request only stones of
// another letter (and boosters) do; in a word or a deliberate mistake every other stone does.
bool ScriptedChild::inTheWay(Vec2 canvas, const Ref<LetterController>& dragged, bool avoidAll) const {
    static constexpr float kMargin = 30;
    static constexpr std::array<Vec2, 5> kAround{Vec2{0, 0}, Vec2{kMargin, 0}, Vec2{-kMargin, 0},
                                                 Vec2{0, kMargin}, Vec2{0, -kMargin}};
    const std::string draggedValue = dragged ? valueOf(*dragged) : std::string();
    const platform::Camera* cam = mGame.canvasCamera.get();
    for (auto* letter : mGame.AllLetters()) {
        if (letter == dragged.get() || !letter->stone() || letter->State() == LS::Selected) continue;
        if (!avoidAll && !isBooster(*letter) && valueOf(*letter) == draggedValue) continue;
        for (Vec2 offset : kAround)
            if (platform::RectUtility::RectangleContainsScreenPoint(
                    letter->transform(), platform::EventSystem::canvasToScreen(canvas + offset), cam))
                return true;
    }
    return false;
}

// Where a release feeds the monster: its mouth, when a release there reaches it (the ray finds the
// object tagged "Monster" or the hole button lies under it); else the hole button; else that object.
std::optional<Vec2> ScriptedChild::dropPoint() const {
    platform::Scene* scene = mGame.scene();
    if (!scene) return std::nullopt;
    if (auto* figure = scene->Find("monster"))
        if (auto* mouth = figure->FindChild("Mouth")) {
            const Vec2 p = canvas_point::worldToCanvas(mouth->transform.position(), mGame.LettersPanel.get());
            if (releaseFeeds(p)) return p;
        }
    if (auto* hole = mGame.MonsterHoleButton.get()) return hole->transform().position().xy();
    if (auto* body = scene->FindWithTag("Monster"))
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
        if (hit->gameObject()->tag == "Monster") return true;
    return false;
}
