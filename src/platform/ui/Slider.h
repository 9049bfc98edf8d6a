#pragma once
#include "platform/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class GameObject;

// A bar from `minValue` to `maxValue`, left to right. The fill object is stretched from the left edge of
// its parent's rectangle to the value's place; the handle is moved there. Pressing or dragging on the
// slider sets the value from the pointer while it is interactable.
class Slider : public Selectable, public IDragHandler {
public:
    PLATFORM_CLONEABLE(Slider)

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<GameObject> fillRect;
    Ref<GameObject> handleRect;
    UIEvent<float> onValueChanged;

    float value() const { return mValue; }
    // Clamps (and rounds, with whole numbers), moves fill and handle, and tells the listeners on a change.
    void setValue(float v);
    // Sets without telling the listeners.
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float t);

    void Start() override;
    void OnPointerDown(PointerEventData&) override;
    void OnDrag(PointerEventData&) override;

    void onCloned(const CloneMap& map) override;

private:
    float clampValue(float v) const;
    void updateVisuals();
    void setFromPointer(const PointerEventData& e);
    float mValue = 0;
};

} // namespace platform
