#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace platform {
class GridLayoutGroup;
class ScrollRect;
} // namespace platform

// Lets a scroll view whose content is a grid come to rest on whole cells: once the child lets go and the
// view has slowed down, it glides to the nearest cell (or, locked by index, to the cell it is told).
class UIScrollRectSnap : public platform::Component {
public:
    PLATFORM_CLONEABLE(UIScrollRectSnap)

    platform::Ref<platform::GridLayoutGroup> gridLayoutGroup;
    int index = 0;
    bool lockByIndex = false;
    // Canvas units per second below which the view snaps.
    float minSpeed = 80;
    float snapSpeed = 8;
    platform::Ref<platform::ScrollRect> scrollRect;
    // The normalised position to settle at.
    platform::Vec2 target{};

    void Index(int index);
    void LockByIndex(bool lockByIndex) { this->lockByIndex = lockByIndex; }
    // Picks the nearest cell for the view's new normalised position, unless locked by index.
    void OnValueChanged(platform::Vec2 normalized);

    // A cell and the gap after it, per axis.
    platform::Vec2 SingleCell() const;
    int Elements() const;
    platform::Vec2 ElementSize() const;
    platform::Vec2 ScrollRectDimension() const;
    // How far the content scrolls from one end to the other, per axis.
    platform::Vec2 TotalDelta() const;
    // The normalised scroll distance of one cell; 0 along an axis where the content does not scroll.
    platform::Vec2 NormalizedPosition() const;

    void Start() override;
    void Update() override;

    void onCloned(const platform::CloneMap& map) override {
        map.remap(gridLayoutGroup);
        map.remap(scrollRect);
    }

private:
    // The cell whose position is nearest along one axis; ties go to the smaller index.
    int nearestCell(float position, float cell) const;
};
