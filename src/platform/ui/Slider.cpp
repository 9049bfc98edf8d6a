/*
 * Keeps a value within its limits and lays out the fill and handle from it. A pointer position
 * becomes a fraction of the track, then a value, and goes through the same setter as calls from
 * code, so clamping, layout and notification happen in one place. Start applies the stored value
 * again to bring the visuals in line.
 */
#include "platform/ui/Slider.h"

#include "platform/GameObject.h"
#include "platform/ui/RectUtility.h"

#include <algorithm>
#include <cmath>

namespace platform {

float Slider::clampValue(float v) const {
    // The limits may be given in reverse, while std::clamp needs the lower one first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float v) {
    float old = mValue;
    SetValueWithoutNotify(v);
    // Compared after clamping, so setting 2 on a 0..1 slider already at 1 tells no one.
    if (mValue != old) onValueChanged.Invoke(mValue);
}

void Slider::SetValueWithoutNotify(float v) {
    mValue = clampValue(v);
    updateVisuals();
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    // Reversed limits work too: from 10 to 0, a value of 4 gives -6 / -10 = 0.6.
    return std::clamp((mValue - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::setNormalizedValue(float t) {
    setValue(minValue + (maxValue - minValue) * std::clamp(t, 0.f, 1.f));
}

void Slider::Start() {
    SetValueWithoutNotify(mValue);
}

void Slider::updateVisuals() {
    float t = normalizedValue();
    // The fill grows from the left edge of its parent's rectangle.
    if (GameObject* fill = fillRect.get(); fill && fill->parent()) {
        Rect area = fill->parent()->transform.localRect();
        Transform& f = fill->transform;
        f.size.x = area.width * t;
        // The position places the pivot, so this holds the left edge still. With an area from -50,
        // 100 wide, a half value and a pivot of 0.5, the fill is 50 wide at -25 and spans -50..0.
        f.localPosition.x = area.x + f.pivot.x * f.size.x;
    }
    if (GameObject* handle = handleRect.get(); handle && handle->parent()) {
        Rect area = handle->parent()->transform.localRect();
        handle->transform.localPosition.x = area.x + area.width * t;
    }
}

void Slider::setFromPointer(const PointerEventData& e) {
    // Values are read along the handle's track, else the fill's, else the slider's own rectangle.
    const GameObject* track = gameObject();
    if (GameObject* h = handleRect.get(); h && h->parent())
        track = h->parent();
    else if (GameObject* f = fillRect.get(); f && f->parent())
        track = f->parent();
    Vec2 local;
    if (!RectUtility::ScreenPointToLocalPointInRectangle(track->transform, e.position, nullptr, local))
        return;
    Rect r = track->transform.localRect();
    // On a track from -100, 200 wide, a pointer at -50 gives 0.25. Points beyond the ends are
    // clamped by the setter, and a track without width changes nothing.
    if (r.width > 0) setNormalizedValue((local.x - r.x) / r.width);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) setFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) setFromPointer(e);
}

void Slider::onCloned(const CloneMap& map) {
    Selectable::onCloned(map);
    map.remap(fillRect);
    map.remap(handleRect);
}

} // namespace platform
