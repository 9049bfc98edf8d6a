#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/PointerEvents.h"
#include "platform/Ref.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class GameObject;

// A view that the child drags to move its content. The viewport is this object's rectangle unless
// `viewport` is set; `content` is a child whose rectangle is larger than the view. Dragged past an edge
// the content stretches like rubber and springs back (`elasticity` seconds); let go, it glides on and
// slows by `decelerationRate` per second. Normalised positions run 0..1 per axis: 0 shows the left or
// bottom edge of the content, 1 the right or top edge.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    PLATFORM_CLONEABLE(ScrollRect)

    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<GameObject> content;
    Ref<GameObject> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    // Canvas units per second.
    Vec2 velocity{};
    UIEvent<Vec2> onValueChanged;

    Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void setNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return normalizedOn(0); }
    float verticalNormalizedPosition() const { return normalizedOn(1); }
    void setHorizontalNormalizedPosition(float v) { setNormalizedOn(0, v); }
    void setVerticalNormalizedPosition(float v) { setNormalizedOn(1, v); }
    void StopMovement() { velocity = {}; }
    bool isDragging() const { return mDragging; }

    void OnBeginDrag(PointerEventData&) override;
    void OnDrag(PointerEventData&) override;
    void OnEndDrag(PointerEventData&) override;
    void OnDisable() override;
    void Update() override;

    void onCloned(const CloneMap& map) override {
        map.remap(content);
        map.remap(viewport);
    }

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
    };
    const GameObject* viewObject() const;
    Bounds viewBounds() const;
    Bounds contentBounds() const;
    // How far the content must move so it covers the view again after moving by `delta`.
    Vec2 offsetFor(Vec2 delta) const;
    float normalizedOn(int axis) const;
    void setNormalizedOn(int axis, float value);
    bool pointerInView(Vec2 screen, Vec2& local) const;
    void setContentPosition(Vec2 p);
    Vec2 contentPosition() const;

    bool mDragging = false;
    Vec2 mPointerStart{}, mContentStart{};
    Vec2 mPrevPosition{};
    Bounds mPrevView{}, mPrevContent{};
    bool mHasPrev = false;
};

} // namespace platform
