/*
 * Runs a snapping scroll list. Each frame `Update` finds the icon nearest the middle, hands it the
 * full colour, and, once the list is slow, eases it towards `currentIndex`; while the list still
 * runs fast it keeps picking a new target instead. Indices count monsters, while the content's
 * children start with a spacer, so monster i is child i + 1. `Select` grows the chosen icon and
 * then swaps the panel for the `monster` figure that `Awake` hid.
 */
#include "selection/UIMonsterScrollPanel.h"

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/anim/Tween.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "shared/SceneNames.h"

using platform::GameObject;

#include <algorithm>
#include <cmath>

namespace {
// At or above this horizontal speed the list is still coasting, and snapping would fight the
// scroll.
constexpr float kSlowEnough = 50;
constexpr float kSnapRate = 5;
constexpr float kChosenScale = 1.8f;
} // namespace

void UIMonsterScrollPanel::Awake() {
    scroll = GetComponent<platform::ScrollRect>();
    // The two extra cell widths are the spacers: with `count` 5 the content is seven cells wide.
    if (GameObject* content = Content.get())
        if (auto* grid = content->GetComponent<platform::GridLayoutGroup>())
            content->transform.size = {grid->cellSize.x * static_cast<float>(count + 2), grid->cellSize.y};
    if (auto* s = scroll.get()) s->scrollSensitivity = 5;
    if (GameObject* figure = scene()->Find(scene_names::kMonster, true)) {
        monster = figure;
        figure->SetActive(false);
    }
}

// Takes a child index, so callers add 1 to a monster's index. Negative values are raised to 0
// first, as the cast to `size_t` would turn them into huge ones.
platform::GameObject* UIMonsterScrollPanel::cell(int index) const {
    return Content ? Content->child(static_cast<size_t>(std::max(index, 0))) : nullptr;
}

// The inverse of the snap target in `Update`: with `count` 5, position 0.5 gives 2.5 - 0.5 = 2.
// The result can be one past the end: with `count` 4, position 1 gives 3.5, which rounds to 4, so
// `Update` checks it against `count`.
int UIMonsterScrollPanel::nearestIndex() const {
    const float position = scroll ? scroll->horizontalNormalizedPosition() : 0;
    // Halves go to the even neighbour.
    return static_cast<int>(std::nearbyint(position * static_cast<float>(count) - 0.5f));
}

void UIMonsterScrollPanel::Update() {
    const int i = nearestIndex();
    if (i < count && i != lastForegroundIndex) {
        // The icon in front is drawn in full colour, the one it replaces goes back to the row's tint.
        auto* front = cell(i + 1) ? cell(i + 1)->GetComponent<platform::Image>() : nullptr;
        auto* back = cell(lastForegroundIndex + 1)
                         ? cell(lastForegroundIndex + 1)->GetComponent<platform::Image>()
                         : nullptr;
        if (front && back) std::swap(front->color, back->color);
        lastForegroundIndex = i;
    }
    if (!_lerp) return;
    currentIndex = std::min(currentIndex, count - 1);
    platform::ScrollRect* s = scroll.get();
    if (!s) return;
    if (std::abs(s->velocity.x) < kSlowEnough) {
        // The middle of the icon's share of the range: index 2 of 5 aims at 2.5 / 5 = 0.5.
        const float target = (static_cast<float>(currentIndex) + 0.5f) / static_cast<float>(count);
        const float now = s->horizontalNormalizedPosition();
        // Covers a part of the remaining distance each frame, a tenth at 0.02 s, so the movement
        // slows as it nears the target.
        s->setHorizontalNormalizedPosition(now + (target - now) * platform::Time::deltaTime() * kSnapRate);
    } else {
        // Aims again while the list coasts, so that it settles on the icon it slows down by and
        // not on the one where the finger let go.
        OnEndDrag();
    }
}

void UIMonsterScrollPanel::OnEndDrag() {
    currentIndex = nearestIndex();
    _lerp = true;
    platform::Log::info("ended dragging man " +
                        std::to_string(scroll ? scroll->horizontalNormalizedPosition() : 0) + " " +
                        std::to_string(currentIndex));
}

void UIMonsterScrollPanel::OnDrag(bool dragging) {
    _lerp = true;
    platform::Log::info(std::string("dragging man ") + (dragging ? "true" : "false"));
}

// Jumps without easing. With `count` 5, index 1 lands on 0.25, and with `_lerp` set `Update` then
// eases it to 0.3, the middle of the same icon. A single icon is left out, as `count - 1` would
// divide by zero.
void UIMonsterScrollPanel::SetChosenIndex(int index) {
    currentIndex = index;
    if (auto* s = scroll.get(); s && count > 1)
        s->setHorizontalNormalizedPosition(static_cast<float>(index) / static_cast<float>(count - 1));
}

void UIMonsterScrollPanel::Select() {
    GameObject* chosen = cell(currentIndex + 1);
    if (!chosen) return;
    platform::Ref<platform::GameObject> self = gameObject();
    platform::Ref<platform::GameObject> figure = monster;
    platform::TweenOptions options;
    options.ease = platform::Ease::InCubic;
    // Runs when the tween ends, so it holds refs and checks each one before use.
    options.onComplete = [self, figure] {
        if (auto* f = figure.get()) f->SetActive(true);
        if (auto* list = self.get()) list->SetActive(false);
    };
    platform::Tween::scale(*chosen, {kChosenScale, kChosenScale, 1}, 1, std::move(options));
}

// Undoes the growth from `Select`, so the icon has its normal size when the panel opens again.
void UIMonsterScrollPanel::OnDisable() {
    if (GameObject* chosen = cell(currentIndex + 1)) chosen->transform.localScale = platform::Vec3::one();
}
