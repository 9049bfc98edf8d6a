#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

// The finger trail: a soft dot that stays under the child's finger while it moves and slips out of
// sight once the finger has rested a while, or while play is paused. A particle system on the same
// object, when there is one, leaves fading dots behind while the finger moves.
class MouseFollower : public platform::Component {
public:
    PLATFORM_CLONEABLE(MouseFollower)

    // Seconds the pointer may rest before the trail hides.
    float HideAfter = 1;
    float Counter = 0;
    platform::Vec2 LastPosition{};

    // In view, and behind everything (out of view).
    static constexpr float kShownDepth = -9;
    static constexpr float kHiddenDepth = -11;
    // The trail behind the dot stops once the finger has rested this long.
    static constexpr float kTrailRest = 0.1f;

    bool shown() const;

    void OnEnable() override;
    void Update() override;

private:
    void setDepth(float depth);
    platform::Vec2 pointerOnCanvas() const;
};
