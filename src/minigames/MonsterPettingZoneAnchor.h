#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

// Keeps a petting zone over its part of the monster: the monster stands in the world and the camera
// zooms onto it, while the zone is a widget on the canvas. Every frame the zone's circle, given in the
// figure's 512-pixel picture (y down), is carried through the figure's placement and the camera onto
// the canvas, and the zone's rectangle is made a little larger than the circle, for small fingers.
class MonsterPettingZoneAnchor : public platform::Component {
public:
    // How much larger than its circle a zone takes touches.
    static constexpr float kTouchSlack = 1.2f;

    platform::Vec2 centre{};
    float radius = 0;

    void OnEnable() override { place(); }
    void Update() override { place(); }

    // Places the zone now; nothing while there is no monster on screen.
    void place();
    // A point of the figure's picture in the world, as the figure stands now.
    static platform::Vec3 pictureToWorld(const platform::GameObject& figure, platform::Vec2 pixel);

private:
    platform::Ref<platform::GameObject> mFigure;
};
