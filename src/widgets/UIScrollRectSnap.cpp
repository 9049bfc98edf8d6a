/*
 * Works in the view's normalised coordinates: the geometry methods turn the grid's cell size,
 * spacing and padding into the normalised distance of one cell. Start finds the view and the grid
 * and subscribes OnValueChanged, which keeps the nearest cell in `index` and its position in
 * `target`. Update then moves a slow view towards `target`, or a locked one towards the position
 * it works out from `index`.
 */
#include "widgets/UIScrollRectSnap.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

using platform::Vec2;

void UIScrollRectSnap::Index(int i) {
    index = std::clamp(i, 0, Elements());
}

Vec2 UIScrollRectSnap::SingleCell() const {
    auto* grid = gridLayoutGroup.get();
    return grid ? grid->cellSize + grid->spacing : Vec2{};
}

int UIScrollRectSnap::Elements() const {
    auto* grid = gridLayoutGroup.get();
    return grid ? static_cast<int>(grid->gameObject()->childCount()) : 0;
}

Vec2 UIScrollRectSnap::ElementSize() const {
    auto* grid = gridLayoutGroup.get();
    return grid ? grid->cellSize * static_cast<float>(Elements()) : Vec2{};
}

Vec2 UIScrollRectSnap::ScrollRectDimension() const {
    auto* view = scrollRect.get();
    return view ? view->transform().size : Vec2{};
}

// Five cells 200 wide with gaps of 20 and padding of 10 on both sides make 1000 + 20 + 80 = 1100;
// a view 600 wide leaves 500 to scroll, so one cell is 220 / 500 = 0.44. The gap count stops at 0
// so that an empty grid does not subtract a spacing.
Vec2 UIScrollRectSnap::TotalDelta() const {
    auto* grid = gridLayoutGroup.get();
    if (!grid) return {};
    const auto& pad = grid->padding;
    const float gaps = static_cast<float>(std::max(Elements() - 1, 0));
    Vec2 content = ElementSize() + Vec2{pad.left + pad.right, pad.top + pad.bottom} + grid->spacing * gaps;
    return content - ScrollRectDimension();
}

Vec2 UIScrollRectSnap::NormalizedPosition() const {
    // Content no longer than the view does not scroll: every cell sits at 0.
    Vec2 total = TotalDelta(), cell = SingleCell();
    return {total.x > 0 ? cell.x / total.x : 0, total.y > 0 ? cell.y / total.y : 0};
}

// With cells 0.44 apart, position 0.6 is 0.6, 0.16 and 0.28 away from cells 0, 1 and 2, so 1 wins.
// A cell distance of 0 makes all distances equal and gives 0.
int UIScrollRectSnap::nearestCell(float position, float cell) const {
    int best = 0;
    float bestDistance = std::fabs(position);
    for (int i = 1; i < Elements(); ++i) {
        float distance = std::fabs(static_cast<float>(i) * cell - position);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

void UIScrollRectSnap::OnValueChanged(Vec2 normalized) {
    auto* view = scrollRect.get();
    // Locked, the view is on its way to the cell it was told: its own moves must not pick another.
    if (!view || !gridLayoutGroup || lockByIndex) return;
    const Vec2 cell = NormalizedPosition();
    if (view->horizontal) Index(nearestCell(normalized.x, cell.x));
    if (view->vertical) Index(nearestCell(normalized.y, cell.y));
    target = cell * static_cast<float>(index);
}

void UIScrollRectSnap::Start() {
    scrollRect = GetComponent<platform::ScrollRect>();
    if (!scrollRect) {
        platform::Log::warning("Scroll snap on '" + gameObject()->name + "' finds no scroll view");
        return;
    }
    if (!gridLayoutGroup)
        if (auto* content = scrollRect->content.get())
            gridLayoutGroup = content->GetComponent<platform::GridLayoutGroup>();
    if (!gridLayoutGroup)
        platform::Log::warning("Scroll snap on '" + gameObject()->name + "' has no grid to snap to");
    Index(0);
    // Placed before the listener is added, so this first move does not come back through
    // OnValueChanged.
    scrollRect->setNormalizedPosition(NormalizedPosition() * static_cast<float>(index));
    scrollRect->onValueChanged.AddListener([self = platform::Ref<UIScrollRectSnap>(this)](Vec2 normalized) {
        if (self) self->OnValueChanged(normalized);
    });
}

void UIScrollRectSnap::Update() {
    auto* view = scrollRect.get();
    if (!view || !gridLayoutGroup) return;
    const Vec2 now = view->normalizedPosition();
    Vec2 goal;
    if (lockByIndex)
        goal = NormalizedPosition() * static_cast<float>(index);
    else if (view->velocity.length() <= minSpeed)
        goal = target;
    else
        return;
    // Each step is a share of what is left, 8 / 60 or about 13 % at 60 frames a second, so the
    // glide slows towards its goal.
    if (now != goal)
        view->setNormalizedPosition(Vec2::lerp(now, goal, snapSpeed * platform::Time::deltaTime()));
}
