/*
 * Sets up one map pin from the level number in its object's name and the progress stored in
 * UserInfo. Each time the pin is enabled, UpdateView works out whether it is locked, sets its
 * lock, number and stars, and schedules or starts its appearance. Appear then runs the Animator,
 * or a scale tween when there is none, and switches the Animator off again after kAppearSeconds. A
 * tap on a pin that is not locked passes levelIndex to UIController.
 */
#include "map/LevelButtonController.h"

#include "levelplay/GameplayController.h"
#include "map/UIMapController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progress/UserInfo.h"
#include "screens/UIController.h"

#include <algorithm>
#include <charconv>
#include <string_view>

using platform::Vec3;

// The whole rest of the name must be a number of zero or more: "Pin - Level 12" gives 12, while
// "Pin - Level 12a", "Pin - Level -3" and a bare prefix give -1. A number too large for int fails
// in from_chars and gives -1 too.
int LevelButtonController::levelIndexFromName(const std::string& name) {
    std::string_view prefix = UIMapController::kPinPrefix;
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return -1;
    int index = -1;
    const char* end = name.data() + name.size();
    auto [ptr, ec] = std::from_chars(name.data() + prefix.size(), end, index);
    return ec == std::errc() && ptr == end && index >= 0 ? index : -1;
}

platform::Button* LevelButtonController::button() const {
    return GetComponent<platform::Button>();
}

void LevelButtonController::Awake() {
    // Drawn at half scale with a doubled font: the same size, sharper digits.
    if (auto* text = LevelNumberText.get()) {
        text->transform().localScale = text->transform().localScale * 0.5f;
        text->fontSize *= 2;
    }
    if (auto* b = button()) b->onClick.AddListener([this] { onClick(); });
}

void LevelButtonController::OnEnable() {
    UpdateView();
}

// A pin closed before its Appear has run gets its Animator switched off. Pins below the highest
// open level are left as they are.
void LevelButtonController::OnDisable() {
    if (levelIndex >= highestOpenLevelIndex && !isInited)
        if (auto* animator = GetComponent<platform::Animator>()) animator->setEnabled(false);
}

// Order matters here: the stored level is clamped first, then the appearance is timed from it, and
// only after that may the debug switch raise h. That switch therefore unlocks pins without
// changing when they pop in.
void LevelButtonController::UpdateView() {
    auto* info = UserInfo::Instance.get();
    auto* game = GameplayController::Instance.get();
    int stored = info ? info->GetHighestOpenLevel() : 0;
    // A stored index past the levels there are opens them all, and no more.
    if (game && game->NumOfLevels > 0 && (stored < 0 || stored >= game->NumOfLevels)) {
        // With 40 levels, a stored 40 becomes 39 and a negative value becomes 0. Only the pin
        // named with level 0 logs it, so the warning is not repeated by every pin.
        const int clamped = std::clamp(stored, 0, game->NumOfLevels - 1);
        if (levelIndexFromName(gameObject()->name) == 0)
            platform::Log::warning("Stored open level " + std::to_string(stored) + " does not exist, using " +
                                   std::to_string(clamped));
        stored = clamped;
    }
    highestOpenLevelIndex = stored;
    levelIndex = levelIndexFromName(gameObject()->name);
    if (levelIndex < 0) {
        platform::Log::error("Level pin without a level number: '" + gameObject()->name + "'");
        // A pin with an unreadable name is reported and then treated as the first level.
        levelIndex = 0;
    }

    if (levelIndex >= highestOpenLevelIndex)
        transform().localScale = Vec3{kHiddenScale, kHiddenScale, kHiddenScale};
    // Pins up to the highest open level appear at once, later ones in turn: with level 3 the
    // highest open, pin 4 waits 0.2 + 0.5 = 0.7 seconds and pin 5 waits 0.9. The highest open pin
    // is shrunk above as well, so it also grows in.
    int h = highestOpenLevelIndex;
    if (h < levelIndex)
        Invoke("Appear", static_cast<float>(levelIndex - h) * kAppearStep + kAppearDelay,
               [this] { Appear(); });
    else
        Appear();
    if (UIController::DEBUG_OPEN_ALL_LEVELS_PLAYERPREFS && game) h = game->NumOfLevels - 1;

    const bool locked = h < levelIndex;
    if (auto* b = button()) b->interactable = !locked;
    if (auto* lock = LockImage.get()) lock->setEnabled(locked);
    auto* number = LevelNumberText.get();
    for (platform::Image* star : {StarImage1.get(), StarImage2.get(), StarImage3.get()})
        if (star) star->setEnabled(!locked);
    if (number) number->setEnabled(!locked);
    // Number and stars were disabled above for a locked pin, so their contents need no update.
    if (locked) return;

    if (number) number->text = std::to_string(levelIndex + 1);
    // Without a UserInfo the pin shows no stars; a stored count outside 0 to 3 is brought into
    // that range.
    const int stars = info ? std::clamp(info->GetLevelStars(levelIndex), 0, 3) : 0;
    if (auto* first = StarImage1.get()) first->color = platform::Color::white();
    showStar(StarImage1.get(), stars >= 1);
    // StarImage3 comes before StarImage2: two stars light StarImage1 and StarImage3, and
    // StarImage2 joins only at three.
    showStar(StarImage3.get(), stars >= 2);
    showStar(StarImage2.get(), stars >= 3);
}

void LevelButtonController::showStar(platform::Image* star, bool shown) {
    if (star) star->gameObject()->SetActive(shown);
}

// Setting isInited tells OnDisable that the appearance has begun, so from then on stopAnimator is
// what switches the Animator off.
void LevelButtonController::Appear() {
    isInited = true;
    startAnimator();
    Invoke("stopAnimator", kAppearSeconds, [this] { stopAnimator(); });
}

// An existing Animator takes precedence and the tween is skipped. Without one, only a pin below
// full size is tweened, so a pin already at full scale does not move.
void LevelButtonController::startAnimator() {
    if (auto* animator = GetComponent<platform::Animator>()) {
        animator->setEnabled(true);
        return;
    }
    // A pin without an appear animation grows back to its size.
    if (transform().localScale.x < 1) platform::Tween::scale(*gameObject(), Vec3::one(), kAppearSeconds);
}

void LevelButtonController::stopAnimator() {
    if (auto* animator = GetComponent<platform::Animator>()) animator->setEnabled(false);
}

void LevelButtonController::onClick() {
    // A locked pin does nothing, however it was reached.
    auto* b = button();
    // Relies on the interactable flag UpdateView set from the lock state. A pin without a Button
    // component is not stopped here.
    if (b && !b->interactable) return;
    if (auto* flow = UIController::Instance.get()) flow->LevelButtonClick(levelIndex);
}
