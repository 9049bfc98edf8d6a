/*
 * Moves a content object within a view by dragging, gliding and springing back. Bounds and pointer
 * positions are measured in the view's own space, and the resulting differences are added directly
 * to the content's local position, which takes its parent to share the view's scale and rotation.
 * Drag events place the content relative to where the drag began; Update moves it when no drag is
 * on, measures velocity during one, and reports changes against the previous frame. Dragging and
 * gliding share one edge test, which returns the correction needed to cover the view.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/RectUtility.h"

#include <cmath>
#include <limits>

namespace platform {

namespace {
float& axisOf(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float axisOf(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far the content follows the finger beyond the edge: less and less the further it is pulled.
float rubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result nears the view size as the pull grows: for a view of 100, a pull of 100 gives 100
    // * (1 - 1 / 1.55), about 35.5. The sign follows `over`.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.f : 1.f);
}

// A critically damped spring towards `target` that arrives in about `smoothTime` seconds.
float smoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // Keeps the division below finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime, x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for long frames, so a large `dt` does not
    // make the spring blow up.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step reached or passed the target from either side. The position then snaps to
    // it and the speed becomes zero, which prevents swinging around the edge.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}
} // namespace

const GameObject* ScrollRect::viewObject() const {
    if (GameObject* v = viewport.get()) return v;
    return gameObject();
}

ScrollRect::Bounds ScrollRect::viewBounds() const {
    Rect r = viewObject()->transform.localRect();
    return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

// Takes all four corners through world space into view space, so rotated or scaled content gets
// the upright box around it. Without content the bounds are zero.
ScrollRect::Bounds ScrollRect::contentBounds() const {
    GameObject* c = content.get();
    if (!c) return {};
    const Transform& view = viewObject()->transform;
    Rect r = c->transform.localRect();
    Vec2 corners[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}};
    constexpr float inf = std::numeric_limits<float>::infinity();
    Bounds b{{inf, inf}, {-inf, -inf}};
    for (Vec2 p : corners) {
        Vec2 q = view.inverseTransformPoint(c->transform.transformPoint(p)).xy();
        b.min = {std::min(b.min.x, q.x), std::min(b.min.y, q.y)};
        b.max = {std::max(b.max.x, q.x), std::max(b.max.y, q.y)};
    }
    // Content smaller than the view counts as view-sized, placed by its pivot.
    Bounds v = viewBounds();
    // With a view 100 high, content 60 high and a pivot of 1, the excess is 40: the lower edge
    // drops by 40 and the upper stays. Short content thus rests against the top instead of
    // counting as out of place.
    for (int axis = 0; axis < 2; ++axis) {
        float excess = axisOf(v.size(), axis) - axisOf(b.size(), axis);
        if (excess > 0) {
            float pivot = axisOf(c->transform.pivot, axis);
            axisOf(b.min, axis) -= excess * pivot;
            axisOf(b.max, axis) += excess * (1 - pivot);
        }
    }
    return b;
}

Vec2 ScrollRect::offsetFor(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == MovementType::Unrestricted || !content) return offset;
    Bounds v = viewBounds(), c = contentBounds();
    c.min += delta;
    c.max += delta;
    if (horizontal) {
        float minOffset = v.min.x - c.min.x, maxOffset = v.max.x - c.max.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        float minOffset = v.min.y - c.min.y, maxOffset = v.max.y - c.max.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

Vec2 ScrollRect::contentPosition() const {
    GameObject* c = content.get();
    return c ? c->transform.localPosition.xy() : Vec2{};
}

void ScrollRect::setContentPosition(Vec2 p) {
    GameObject* c = content.get();
    if (!c) return;
    // A locked axis keeps its present coordinate, whatever the caller computed for it.
    if (!horizontal) p.x = c->transform.localPosition.x;
    if (!vertical) p.y = c->transform.localPosition.y;
    c->transform.localPosition.x = p.x;
    c->transform.localPosition.y = p.y;
}

float ScrollRect::normalizedOn(int axis) const {
    if (!content) return 0;
    Bounds v = viewBounds(), c = contentBounds();
    float hidden = axisOf(c.size(), axis) - axisOf(v.size(), axis);
    // With nothing hidden the division below would be by almost zero, so the answer is just one
    // end or the other.
    if (hidden <= 0.001f) return axisOf(v.min, axis) > axisOf(c.min, axis) ? 1.f : 0.f;
    // For a view of 0..100 and content at -50..250, 200 units are hidden and 50 lie before the
    // view, giving 0.25.
    return (axisOf(v.min, axis) - axisOf(c.min, axis)) / hidden;
}

// Shifts the content by the distance between its present and wanted lower edge: with a view of
// 0..100 and content at -50..250, a value of 0.5 wants the edge at -100, a move of -50. The value
// is not clamped, and a locked axis moves too, as the position is written directly. Listeners hear
// of the move from Update, not from here.
void ScrollRect::setNormalizedOn(int axis, float value) {
    GameObject* c = content.get();
    if (!c) return;
    Bounds v = viewBounds(), b = contentBounds();
    float hidden = axisOf(b.size(), axis) - axisOf(v.size(), axis);
    float wantMin = axisOf(v.min, axis) - value * hidden;
    Vec2 pos = contentPosition();
    float target = axisOf(pos, axis) - axisOf(b.min, axis) + wantMin;
    if (std::fabs(axisOf(pos, axis) - target) > 0.01f) {
        (axis == 0 ? c->transform.localPosition.x : c->transform.localPosition.y) = target;
        axisOf(velocity, axis) = 0;
    }
}

void ScrollRect::setNormalizedPosition(Vec2 p) {
    setNormalizedOn(0, p.x);
    setNormalizedOn(1, p.y);
}

// The result tells whether the point could be mapped, not whether it lies inside the view, so a
// drag can go on beyond the rectangle.
bool ScrollRect::pointerInView(Vec2 screen, Vec2& local) const {
    return RectUtility::ScreenPointToLocalPointInRectangle(viewObject()->transform, screen, nullptr, local);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    // From the press, so the content stays under the finger over the first few pixels too.
    if (!pointerInView(e.pressPosition, mPointerStart)) return;
    mContentStart = contentPosition();
    velocity = {};
    mDragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!mDragging || !isActiveAndEnabled() || !content) return;
    Vec2 local;
    if (!pointerInView(e.position, local)) return;
    Vec2 pos = mContentStart + (local - mPointerStart);
    // The correction for the wanted position; adding it puts the content exactly at the edge,
    // where clamped movement leaves it.
    Vec2 offset = offsetFor(pos - contentPosition());
    pos += offset;
    // Gives back part of the pull. Dragged 100 too far right in a view 100 wide, the offset is
    // -100 and the content ends about 35.5 past the edge.
    if (movementType == MovementType::Elastic) {
        Bounds v = viewBounds();
        if (offset.x != 0) pos.x -= rubberDelta(offset.x, v.size().x);
        if (offset.y != 0) pos.y -= rubberDelta(offset.y, v.size().y);
    }
    setContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    mDragging = false;
}

void ScrollRect::OnDisable() {
    // If the flag stayed set after an interrupted drag, Update would neither glide nor spring
    // back.
    mDragging = false;
    velocity = {};
}

void ScrollRect::Update() {
    if (!content) return;
    float dt = Time::unscaledDeltaTime();
    Vec2 offset = offsetFor({});
    if (!mDragging && dt > 0 && (offset.x != 0 || offset.y != 0 || velocity.x != 0 || velocity.y != 0)) {
        Vec2 pos = contentPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = axisOf(velocity, axis);
            float& p = axisOf(pos, axis);
            if (movementType == MovementType::Elastic && axisOf(offset, axis) != 0) {
                // The spring starts with the current velocity, so a glide that crosses the edge
                // runs on smoothly before it turns back.
                p = smoothDamp(p, p + axisOf(offset, axis), v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // Raising the rate to `dt` makes the slowing independent of frame rate: at 0.135,
                // speed 1000 falls to 135 after one second, however many frames that took.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        // Checked against the new position, before it is applied, so a glide cannot show a gap for
        // a frame.
        if (movementType == MovementType::Clamped) pos += offsetFor(pos - contentPosition());
        setContentPosition(pos);
    }
    Vec2 now = contentPosition();
    // Velocity comes from the distance really moved since the last Update, so the previous
    // position must not be overwritten before this. Blending evens out jerky input: at a `dt` of
    // 0.02 the new speed counts for 20 percent.
    if (mDragging && inertia && dt > 0) {
        Vec2 fresh = (now - mPrevPosition) / dt;
        velocity = Vec2::lerp(velocity, fresh, dt * 10);
    }
    Bounds v = viewBounds(), c = contentBounds();
    // Resizing the view or content counts as a change as well as scrolling. The first Update only
    // records the state and tells no one.
    bool changed = !mHasPrev || now != mPrevPosition || v.min != mPrevView.min || v.max != mPrevView.max ||
                   c.min != mPrevContent.min || c.max != mPrevContent.max;
    mPrevPosition = now;
    mPrevView = v;
    mPrevContent = c;
    if (changed && mHasPrev) onValueChanged.Invoke(normalizedPosition());
    mHasPrev = true;
}

} // namespace platform
