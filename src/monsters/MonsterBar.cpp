/*
 * Lays the collected monsters out as a row of figures under Content and slides Content until the
 * current one stands at world x 0. Init builds the row; buttons and drags then change the current
 * index and the target toX, and Update moves Content there and reports the arrival through
 * onMonsterLocated. Select ends the browsing: it takes the current figure out of the row and
 * destroys the others, and Update then eases that figure into place instead of sliding.
 */
#include "monsters/MonsterBar.h"

#include "monsters/Monster.h"
#include "monsters/MonsterAnimation.h"
#include "monsters/MonsterPosition.h"
#include "monsters/MonsterSpritesController.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "progress/UserInfo.h"
#include "shared/SceneNames.h"

#include <algorithm>
#include <cmath>

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace {
constexpr float kFigureScale = 0.8f;
constexpr float kSlideSpeed = 20;  // world units a second
constexpr float kHandOverRate = 5; // share of the way a second
constexpr float kNear = 0.001f;
// The current figure counts this much farther at release, so a short drag already changes monster.
constexpr float kCurrentWeight = 1.5f;

// Also used to compare two scales by their x and y.
float distance2D(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
float distance3D(Vec3 a, Vec3 b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}
Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
} // namespace

void MonsterBar::Awake() {
    Instance = this;
    if (!Content) Content = gameObject()->child(0);
}

void MonsterBar::OnDestroy() {
    // Another bar may have registered itself since, and its entry must survive this one's end.
    if (Instance.get() == this) Instance.reset();
}

int MonsterBar::currentMonsterIndex() const {
    if (auto* info = UserInfo::Instance.get()) return info->GetLastMonsterIndex();
    // Without a profile the bar keeps the index itself, so browsing still works.
    return mIndexWithoutProfile;
}

void MonsterBar::currentMonsterIndex(int index) {
    if (auto* info = UserInfo::Instance.get())
        info->SetLastMonsterIndex(index);
    else
        mIndexWithoutProfile = index;
}

std::vector<GameObject*> MonsterBar::figures() const {
    std::vector<GameObject*> out;
    if (GameObject* content = Content.get())
        for (auto& child : content->children())
            if (!child->isDestroying()) out.push_back(child.get());
    return out;
}

GameObject* MonsterBar::currentMonster() const {
    const std::vector<GameObject*> all = figures();
    const int index = currentMonsterIndex();
    // Gives null for an empty row or an index outside it, so callers have to check.
    return index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<size_t>(index)] : nullptr;
}

std::shared_ptr<Monster> MonsterBar::monsterOf(const GameObject* figure) const {
    auto* sprites = figure ? figure->GetComponent<MonsterSpritesController>() : nullptr;
    return sprites ? sprites->monster : nullptr;
}

float MonsterBar::contentX() const {
    return Content ? Content->transform.position().x : 0;
}

void MonsterBar::setContentX(float x) {
    if (GameObject* content = Content.get()) {
        const Vec3 at = content->transform.position();
        content->transform.setPosition({x, at.y, 0});
    }
}

void MonsterBar::Init(bool isMiniGame) {
    IsMiniGame = isMiniGame;
    selectedMonster.reset();
    isLocated = true;
    isTouchAllow = true;
    // A figure taken out by an earlier Select no longer hangs under Content, so Clean would not
    // reach it; it is found by the name Select gave it.
    if (GameObject* previous = scene()->Find(scene_names::kMonster, true)) scene()->Destroy(previous);
    Clean();
    hideGageIcons();
    // One and a half screens apart: the neighbours stay out of sight however the screen is shaped.
    if (auto* camera = platform::Camera::main())
        spacing = camera->ScreenToWorldPoint({2 * platform::Input::screenSize().x, 0, 0}).x;

    auto* info = UserInfo::Instance.get();
    const auto collection = info ? info->CollectedFriends() : std::vector<std::shared_ptr<Monster>>{};
    int k = 0;
    for (size_t i = 0; i < collection.size(); ++i) {
        const std::shared_ptr<Monster>& monster = collection[i];
        if (!monster) continue;
        const std::string path = monster->currentPlayGO();
        GameObject* figure = path.empty() ? nullptr : scene()->Instantiate(path, Content.get());
        if (!figure) continue;
        figure->transform.localPosition = {};
        figure->transform.localEulerAngles = {};
        if (auto* position = figure->GetComponent<MonsterPosition>()) {
            if (isMiniGame)
                position->setMiniGamePosition();
            else
                position->setGamePosition(false);
        }
        // Added to the offset that MonsterPosition has just set, so it must come after it. At a
        // spacing of 15 the third figure moves by 30. The factor is k, not i: a monster without a
        // figure leaves no gap, and k matches the index into figures().
        figure->transform.localPosition.x += static_cast<float>(k) * spacing;
        figure->transform.localScale = {kFigureScale, kFigureScale, kFigureScale};
        auto* sprites = figure->GetComponent<MonsterSpritesController>();
        if (!sprites) sprites = figure->AddComponent<MonsterSpritesController>();
        sprites->monster = monster;
        updateMonsterEmotion(isMiniGame, *figure, *monster);
        if (DefaultMonster != MonsterType::NONE && DefaultMonster == monster->MonsterType) {
            // The default is used up by its first match, so a later Init keeps the monster chosen
            // since.
            DefaultMonster = MonsterType::NONE;
            currentMonsterIndex(k);
        }
        ++k;
    }
    NumMonsters = k;
    // An index stored for a larger collection (or none) falls back to the nearest figure.
    if (k > 0 && currentMonsterIndex() >= k) currentMonsterIndex(k - 1);
    if (k > 0 && currentMonsterIndex() < 0) currentMonsterIndex(0);
    // Reported here because the jump below goes straight to its target, leaving slideStep no way
    // to cover and so no arrival to report.
    if (onMonsterLocated) onMonsterLocated(monsterOf(currentMonster()));
    Invoke("jumpToNewPosition", 0.01f, [this] { jumpToNewPosition(); });
}

// Sets the figure's animator flags. Angry and bored count as sad here too, but only in the
// mini-game row and only for a ready monster; in all other cases the flag is cleared, so no old
// value remains.
void MonsterBar::updateMonsterEmotion(bool isMiniGame, GameObject& figure, Monster& monster) {
    auto* animation = figure.GetComponentInChildren<MonsterAnimation>(true);
    auto* animator = animation ? animation->GetComponent<platform::Animator>() : nullptr;
    if (!animator) return;
    animator->SetBool("IsMiniGame", isMiniGame);
    bool sad = false;
    if (isMiniGame) {
        const MonsterEmotionTypes emotion = monster.EmotionType();
        sad = emotion != MonsterEmotionTypes::Happy && emotion != MonsterEmotionTypes::NONE &&
              monster.IsReady();
    }
    animator->SetBool("IsSad", sad);
}

void MonsterBar::Select() {
    GameObject* figure = currentMonster();
    if (!figure) return;
    selectedMonster = figure;
    // The figure must leave Content first, or the loop below would destroy it with the others.
    figure->SetParent(nullptr, true);
    for (GameObject* other : figures())
        scene()->Destroy(other);
    // Under this name the other screens find the chosen figure, the victory panel among them.
    figure->name = scene_names::kMonster;
    // Together with selectedMonster this makes Update run handOverStep; drags are refused until
    // the next Init.
    isLocated = false;
    isTouchAllow = false;
}

void MonsterBar::MoveToPrevious() {
    if (currentMonsterIndex() > 0) {
        // Told before the index changes, while the old monster is still the current one.
        if (onMonsterDrag) onMonsterDrag(nullptr);
        currentMonsterIndex(currentMonsterIndex() - 1);
        setNewIndexPosition();
    }
    // Lets slideStep report the next arrival; it reports only once until this is cleared.
    isLocatedCalled = false;
}

void MonsterBar::MoveToNext() {
    if (currentMonsterIndex() < static_cast<int>(figures().size()) - 1) {
        if (onMonsterDrag) onMonsterDrag(nullptr);
        currentMonsterIndex(currentMonsterIndex() + 1);
        setNewIndexPosition();
    }
    isLocatedCalled = false;
}

void MonsterBar::JumpToMonsterIndex(int newIndex) {
    currentMonsterIndex(newIndex);
    Invoke("jumpToNewPosition", 0.001f, [this] { jumpToNewPosition(); });
}

void MonsterBar::jumpToNewPosition() {
    GameObject* current = currentMonster();
    if (current) {
        // Moving Content by minus the figure's x brings the figure to 0. With Content at -15 and
        // the figure at 15, toX is -30; the result is the same from any point of a slide.
        toX = contentX() - current->transform.position().x;
        setContentX(toX);
    }
    isDrag = false;
    updateButtons(false);
}

// Unlike jumpToNewPosition this only sets the target and leaves the way there to slideStep.
void MonsterBar::setNewIndexPosition() {
    if (GameObject* current = currentMonster()) toX = contentX() - current->transform.position().x;
    isDrag = false;
    updateButtons(false);
}

void MonsterBar::DragBy(float moveX) {
    // Leaves toX alone; while isDrag is set, slideStep does not pull the row back.
    setContentX(contentX() + moveX);
}

void MonsterBar::OnBeginDrag() {
    if (!isTouchAllow) return;
    isDrag = true;
    isLocatedCalled = false;
    if (onMonsterDrag) onMonsterDrag(nullptr);
}

// Picks the figure nearest to the bar, with the current one counted as farther away. At a spacing
// of 15, a drag of 7 puts the current figure at 7 × 1.5 = 10.5 against 8 for its neighbour, so the
// neighbour wins. After a drag of 5 it is 7.5 against 10, and the current one stays. The change
// comes at just over 6.
void MonsterBar::OnEndDrag() {
    if (!isTouchAllow) return;
    isDrag = false;
    GameObject* current = currentMonster();
    if (!current) return;
    const Vec3 here = transform().position();
    const float currentDistance = distance3D(current->transform.position(), here);
    const std::vector<GameObject*> all = figures();
    float best = 0;
    int bestIndex = -1;
    for (size_t i = 0; i < all.size(); ++i) {
        float d = distance3D(all[i]->transform.position(), here);
        if (all[i] == current) d *= kCurrentWeight;
        if (bestIndex < 0 || d < best) {
            best = d;
            bestIndex = static_cast<int>(i);
        }
    }
    // Centred exactly, every distance is no smaller than four times nothing: the monster stays.
    if (bestIndex < 0 || !(best < 4 * currentDistance)) return;
    // Needed even if the current figure wins, as the row then has to slide back to the middle.
    toX = contentX() - all[static_cast<size_t>(bestIndex)]->transform.position().x;
    currentMonsterIndex(bestIndex);
    updateButtons(false);
}

void MonsterBar::updateButtons(bool immediately) {
    if (immediately)
        updateButtons();
    else
        Invoke("updateButtons", 0.05f, [this] { updateButtons(); });
}

void MonsterBar::updateButtons() {
    const int index = currentMonsterIndex();
    // In a row of three, index 2 switches this button off and leaves the other on; an empty row
    // switches it off as well.
    if (auto* next = ButtonNext.get()) next->interactable = index < static_cast<int>(figures().size()) - 1;
    if (auto* previous = ButtonPrevious.get()) previous->interactable = index > 0;
    updateMonsterSlider();
}

void MonsterBar::updateMonsterSlider() {
    auto* slider = MonsterGageSlider.get();
    if (!slider) return;
    const std::shared_ptr<Monster> monster = monsterOf(currentMonster());
    // Only a monster still growing has a gauge; a ready one, or no monster at all, hides it.
    if (monster && !monster->IsReady())
        showGage(*slider, {Icon_gage_1.get(), Icon_gage_2.get(), Icon_gage_3.get()}, *monster);
    else
        slider->gameObject()->SetActive(false);
}

void MonsterBar::UpdateGageSprite(Monster& monster) {
    const int gage = monster.Gage();
    platform::Image* icons[] = {Icon_gage_1.get(), Icon_gage_2.get(), Icon_gage_3.get()};
    // Gage 1 lights the second icon alone; at gage 3 or more none is lit.
    for (int level = 0; level < 3; ++level)
        if (auto* icon = icons[level]) icon->gameObject()->SetActive(level == gage);
}

// Works only on the slider and icons handed in, so it can fill a gauge that is not the bar's own.
// The slider receives the fill as 0 to 100.
void MonsterBar::showGage(platform::Slider& slider, const std::array<platform::Image*, 3>& levels,
                          Monster& monster) {
    slider.gameObject()->SetActive(true);
    slider.setValue(monster.GageValue());
    const int gage = monster.Gage();
    for (int level = 0; level < 3; ++level)
        if (platform::Image* icon = levels[size_t(level)]) icon->gameObject()->SetActive(level == gage);
}

void MonsterBar::hideGageIcons() {
    for (auto* icon : {Icon_gage_1.get(), Icon_gage_2.get(), Icon_gage_3.get()})
        if (icon) icon->gameObject()->SetActive(false);
}

void MonsterBar::Clean() {
    // The loop runs over a copy of the list, so destroying figures cannot disturb it.
    for (GameObject* figure : figures())
        scene()->Destroy(figure);
}

void MonsterBar::addBackMonster(GameObject& figure) {
    figure.SetParent(Content.get(), true);
    if (auto* position = figure.GetComponent<MonsterPosition>()) position->setGamePosition(false);
}

void MonsterBar::Update() {
    // The hand-over comes first; once it ends, selectedMonster is empty and Update goes back to
    // slideStep.
    if (selectedMonster && !isLocated) {
        handOverStep();
        return;
    }
    slideStep();
}

void MonsterBar::handOverStep() {
    GameObject* figure = selectedMonster.get();
    const float t = platform::Time::deltaTime() * kHandOverRate;
    platform::Transform& at = figure->transform;
    // The figure grows from its size in the row to the bar's own scale. Each frame covers a share
    // of what is left: at 0.02 seconds a frame it is a tenth, so towards 1 the scale goes 0.8,
    // 0.82, 0.838. Such steps only creep up on the target, which is why the end is tested with
    // kNear.
    const Vec3 fullScale = transform().localScale;
    at.localScale = lerp(at.localScale, fullScale, t);
    // Stays true for a mini-game or a figure without MonsterPosition, where the scale alone
    // decides the end.
    bool placed = true;
    if (!IsMiniGame) {
        if (auto* position = figure->GetComponent<MonsterPosition>()) {
            const Vec3 target{position->GameScreen.x, position->GameScreen.y, 0};
            at.setPosition(lerp(at.position(), target, t));
            placed = distance2D(at.position(), target) < kNear;
        }
    }
    if (distance2D(at.localScale, fullScale) < kNear && placed) {
        isLocated = true;
        // Only the reference is dropped; the figure itself stays in the scene.
        selectedMonster.reset();
    }
}

void MonsterBar::slideStep() {
    if (figures().empty() || isDrag) return;
    const float x = contentX();
    if (x == toX) return;
    const float step = platform::Time::deltaTime() * kSlideSpeed;
    // The speed is constant: a frame of 0.02 seconds moves 0.4 units, so a spacing of 15 takes
    // about 0.75 seconds. The last step takes toX itself instead of passing it, so the row cannot
    // swing around its target.
    const float moved = std::abs(toX - x) <= step ? toX : x + (toX > x ? step : -step);
    setContentX(moved);
    if (std::abs(toX - moved) < kNear) {
        setContentX(toX);
        if (onMonsterLocated && !isLocatedCalled) {
            // Set before the call, so a move started from within the callback can clear it again
            // and get its own report.
            isLocatedCalled = true;
            onMonsterLocated(monsterOf(currentMonster()));
        }
    }
}
