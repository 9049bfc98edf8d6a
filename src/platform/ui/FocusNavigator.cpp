#include "platform/ui/FocusNavigator.h"

#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {
Vec2 centre(const Button* b) {
    return b->gameObject()->transform.position().xy();
}

bool within(const GameObject* o, const GameObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// How far `to` lies from `from` in the direction of the arrow, or infinity when it lies elsewhere; a
// button off to the side counts farther than one straight ahead.
float distanceThatWay(Vec2 from, Vec2 to, InputEvent::Type arrow) {
    const Vec2 d = to - from;
    using T = InputEvent::Type;
    const bool across = arrow == T::FocusLeft || arrow == T::FocusRight;
    float ahead = across ? d.x : d.y, aside = across ? d.y : d.x;
    if (arrow == T::FocusLeft || arrow == T::FocusDown) ahead = -ahead;
    if (ahead <= 0.5f) return std::numeric_limits<float>::infinity();
    return ahead + 2 * std::abs(aside);
}
} // namespace

std::vector<Button*> FocusNavigator::reachable(Scene& scene, const EventSystem& events) {
    std::vector<Button*> out;
    for (Button* b : scene.FindObjectsOfType<Button>()) {
        if (!b->IsInteractable()) continue;
        const GameObject* hit = events.raycast(scene, EventSystem::canvasToScreen(centre(b)));
        if (hit && within(hit, b->gameObject())) out.push_back(b);
    }
    // Reading order: rows from the top (y grows upwards), each from the left.
    constexpr float kRow = 40;
    std::stable_sort(out.begin(), out.end(), [](const Button* a, const Button* b) {
        const float ra = std::round(-centre(a).y / kRow), rb = std::round(-centre(b).y / kRow);
        return ra != rb ? ra < rb : centre(a).x < centre(b).x;
    });
    return out;
}

void FocusNavigator::beginFrame(Scene& scene, EventSystem& events) {
    // A popup over the focused button, or its screen gone: the ring goes until a key is pressed again.
    if (GameObject* ring = mRing.get(); ring && ring->activeSelf()) {
        GameObject* focused = mFocused.get();
        const GameObject* hit =
            focused ? events.raycast(scene, EventSystem::canvasToScreen(focused->transform.position().xy()))
                    : nullptr;
        if (!focused || !focused->activeInHierarchy() || !within(hit, focused)) ring->SetActive(false);
    }
    if (!mReleaseDue) return;
    mReleaseDue = false;
    const InputEvent up{InputEvent::Type::PointerUp, mPressedAt, 0};
    if (Input::apply(up)) events.handle(scene, up);
}

void FocusNavigator::showRing() {
    GameObject* focused = mFocused.get();
    GameObject* ring = mRing.get();
    if (!focused) {
        if (ring) ring->SetActive(false);
        return;
    }
    if (!ring) {
        ring = focused->createChild("Focus Ring");
        auto* image = ring->AddComponent<Image>();
        image->sprite = "Sprites/UI/focus_ring";
        image->raycastTarget = false;
        mRing = ring;
    } else if (ring->parent() != focused) {
        ring->SetParent(focused);
    }
    // Around the button's rectangle with a margin, whatever its pivot.
    const Transform& t = focused->transform;
    constexpr float kMargin = 28;
    ring->transform.pivot = {0.5f, 0.5f};
    ring->transform.size = t.size + Vec2{kMargin, kMargin};
    ring->transform.localPosition = {(0.5f - t.pivot.x) * t.size.x, (0.5f - t.pivot.y) * t.size.y, 0};
    ring->transform.localScale = {1, 1, 1};
    ring->SetAsLastSibling();
    ring->SetActive(true);
}

void FocusNavigator::handle(Scene& scene, EventSystem& events, const InputEvent& e) {
    move(scene, events, e);
    showRing();
}

void FocusNavigator::move(Scene& scene, EventSystem& events, const InputEvent& e) {
    using T = InputEvent::Type;
    const std::vector<Button*> buttons = reachable(scene, events);
    if (buttons.empty()) {
        mFocused.reset();
        return;
    }
    auto at = std::find_if(buttons.begin(), buttons.end(),
                           [&](const Button* b) { return b->gameObject() == mFocused.get(); });
    // A focus on nothing reachable (its popup closed, its screen gone) starts again at the first button.
    if (at == buttons.end()) {
        mFocused = buttons.front()->gameObject();
        return;
    }
    const auto index = at - buttons.begin();
    const auto n = static_cast<std::ptrdiff_t>(buttons.size());
    switch (e.type) {
    case T::FocusNext:
        mFocused = buttons[(index + 1) % n]->gameObject();
        return;
    case T::FocusPrevious:
        mFocused = buttons[(index + n - 1) % n]->gameObject();
        return;
    case T::FocusPress: {
        if (mReleaseDue) return; // one press at a time
        mPressedAt = EventSystem::canvasToScreen(centre(*at));
        const InputEvent down{T::PointerDown, mPressedAt, 0};
        if (Input::apply(down)) events.handle(scene, down);
        mReleaseDue = true;
        return;
    }
    default: {
        Button* best = nullptr;
        float nearest = std::numeric_limits<float>::infinity();
        for (Button* b : buttons) {
            const float d = distanceThatWay(centre(*at), centre(b), e.type);
            if (d < nearest) nearest = d, best = b;
        }
        if (best) mFocused = best->gameObject();
    }
    }
}

} // namespace platform
