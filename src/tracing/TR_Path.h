#pragma once
#include "platform/Component.h"
#include "platform/Routine.h"

namespace platform {
class Image;
class GameObject;
} // namespace platform

// One stroke of a letter shape. Its children: the fill image (tagged "Fill") that grows as the finger
// moves along the stroke, the start zone "Start" (a collider tagged "Start") where tracing must begin,
// and "Numbers", whose children tagged "Number" show the stroke's place in the order.
class TR_Path : public platform::Component {
public:
    PLATFORM_CLONEABLE(TR_Path)

    enum class ShapeType { Horizontal = 0, Vertical = 1 };
    enum class FillMethod { Radial = 0, Linear = 1, Point = 2 };
    // Kept for content that names it; the centre of a radial path is always the path's own position.
    enum class CenterReference { PATH_GAMEOBJECT = 0, FILL_GAMEOBJECT = 1 };

    // A linear path runs from its plus end to its minus end.
    bool flip = false;
    bool completed = false;
    FillMethod fillMethod = FillMethod::Radial;
    // Which side of the rectangle is the length of a linear path.
    ShapeType type = ShapeType::Vertical;
    // Degrees taken off the path's rotation to get a linear path's direction.
    float offset = 90;
    // The fill amount at which the stroke counts as traced.
    float completeOffset = 0.85f;
    // A radial path fills a quarter turn at a time, so a finger cannot jump across the circle.
    bool quarterRestriction = true;
    float radialAngleOffset = 0;

    TR_Path() = default;
    // A copy starts with no fill animation of its own.
    TR_Path(const TR_Path& o)
        : Component(o), flip(o.flip), completed(o.completed), fillMethod(o.fillMethod), type(o.type),
          offset(o.offset), completeOffset(o.completeOffset), quarterRestriction(o.quarterRestriction),
          radialAngleOffset(o.radialAngleOffset) {}

    // Fills the stroke to the end by itself, once it counts as traced.
    void AutoFill();
    // Forgets the tracing: markers shown, not completed, the fill runs back to empty.
    void Reset();
    // Stops a running auto fill or run-back, when the finger starts the stroke again.
    void StopFillAnimations();
    // The current stroke's markers are bright and its start zone takes the finger; others are dimmed.
    void SetNumbersStatus(bool status);
    void SetNumbersVisibility(bool visible);
    void EnableStartCollider();
    void DisableStartCollider();

    // The image of the direct child tagged "Fill", or none.
    platform::Image* fillImage() const;
    platform::GameObject* startZone() const;
    std::vector<platform::GameObject*> numbers() const;

    void OnDisable() override { mAnimation = {}; }

private:
    platform::Routine autoFill();
    platform::Routine release();
    void setStartCollider(bool enabled);
    platform::RoutineId mAnimation;
};
