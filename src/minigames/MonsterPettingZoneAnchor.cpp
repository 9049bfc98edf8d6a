/*
 * Projects the circle's centre and one point on its rim to the canvas, then sets the zone's
 * position and size from the two. Measuring the rim the same way makes the size follow the
 * camera's zoom and the figure's scale.
 */
#include "minigames/MonsterPettingZoneAnchor.h"

#include "monsters/MonsterPosition.h"
#include "platform/Scene.h"
#include "services/CanvasPoint.h"
#include "shared/SceneNames.h"

#include <cmath>

using platform::Vec2;
using platform::Vec3;

Vec3 MonsterPettingZoneAnchor::pictureToWorld(const platform::GameObject& figure, Vec2 pixel) {
    // Pixel (256, 256) is the figure's origin; (256, 340) lies 84 pixels below it, so y comes out
    // as -84 * k.
    const float k = MonsterPosition::kFigureSize / 512;
    return figure.transform.transformPoint({(pixel.x - 256) * k, (256 - pixel.y) * k, 0});
}

void MonsterPettingZoneAnchor::place() {
    if (!mFigure || !mFigure->activeInHierarchy()) mFigure = scene()->Find(scene_names::kMonster);
    platform::GameObject* figure = mFigure.get();
    platform::GameObject* parent = gameObject()->parent();
    if (!figure || !parent) return;
    const Vec2 at = canvas_point::worldToCanvas(pictureToWorld(*figure, centre), gameObject());
    const Vec2 edge =
        canvas_point::worldToCanvas(pictureToWorld(*figure, centre + Vec2{radius, 0}), gameObject());
    // The parent may be scaled (the zoom's circle): the zone's own size is in the parent's units.
    const Vec3 scale = parent->transform.lossyScale();
    if (std::fabs(scale.x) < 1e-4f || std::fabs(scale.y) < 1e-4f) return;
    platform::Transform& t = gameObject()->transform;
    t.localPosition = parent->transform.inverseTransformPoint({at.x, at.y, 0});
    // A rim 50 units away gives a side of 120, or 60 under a parent scaled by 2.
    const float side = 2 * kTouchSlack * Vec2::distance(at, edge);
    t.size = {side / std::fabs(scale.x), side / std::fabs(scale.y)};
}
