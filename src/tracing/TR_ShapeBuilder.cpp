/*
 * Turns a parsed letter document into a tree of game objects ready to be traced. Build first drops
 * strokes that report problems, so buildPath and its helpers can rely on known kinds and readable
 * polygons. Each remaining stroke becomes a child with its own position and rotation, and its
 * points are converted from the shape's space into that child's. The animation controller comes
 * last, because it reads the finished paths and their names. The child names and tags given here
 * are the ones TR_Path and the hand clips search for.
 */
#include "tracing/TR_ShapeBuilder.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/ui/Image.h"
#include "tracing/TR_HandAnimation.h"
#include "tracing/TR_Path.h"
#include "tracing/TR_Shape.h"

#include <cmath>

using platform::GameObject;
using platform::Image;
using platform::Vec2;
using platform::Vec3;

namespace {

// A shape-space point in the space of a path at `origin` turned by `degrees`.
Vec2 toPathSpace(Vec2 p, Vec2 origin, float degrees) {
    // Undoes the path's own turn, hence the minus. With origin (10,0) and 90 degrees, the point
    // (10,5) is (0,5) from the origin and becomes (5,0), which the path's rotation carries back to
    // its place.
    const float r = -degrees * platform::kDeg2Rad;
    const Vec2 d = p - origin;
    return {d.x * std::cos(r) - d.y * std::sin(r), d.x * std::sin(r) + d.y * std::cos(r)};
}

Image* addImage(GameObject& o, const std::string& sprite, Vec2 size) {
    o.transform.size = size;
    auto* image = o.AddComponent<Image>();
    image->sprite = sprite;
    // Tracing goes by the colliders; the pictures never take a touch from the buttons around them.
    image->raycastTarget = false;
    return image;
}

Image::FillMethod fillKind(const std::string& kind) {
    if (kind == "Horizontal") return Image::FillMethod::Horizontal;
    if (kind == "Vertical") return Image::FillMethod::Vertical;
    // Only "Radial360" gets this far, as problems() reports other kinds and Build leaves those
    // strokes out.
    return Image::FillMethod::Radial360;
}

TR_Path::FillMethod fillMethod(const std::string& method) {
    if (method == "Linear") return TR_Path::FillMethod::Linear;
    if (method == "Point") return TR_Path::FillMethod::Point;
    return TR_Path::FillMethod::Radial;
}

TR_Path* buildPath(GameObject& shape, const TR_StrokeDocument& s) {
    GameObject* o = shape.createChild(s.name);
    const Vec2 at{s.x, s.y};
    o->transform.localPosition = Vec3(at);
    o->transform.localEulerAngles = {0, 0, s.rotation};
    o->transform.size = {s.width, s.height};
    auto* path = o->AddComponent<TR_Path>();
    path->fillMethod = fillMethod(s.fillMethod);
    path->type = s.type == "Horizontal" ? TR_Path::ShapeType::Horizontal : TR_Path::ShapeType::Vertical;
    path->flip = s.flip;
    path->offset = s.offset;
    path->completeOffset = s.completeOffset;
    path->quarterRestriction = s.quarterRestriction;
    path->radialAngleOffset = s.radialAngleOffset;

    // The body first, then the start zone over it: at the start the start zone takes the finger.
    GameObject* body = o->createChild("Body");
    body->tag = "Collider";
    for (const auto& polygon : s.body) {
        std::vector<Vec2> points;
        // The result needs no check here: a polygon that does not parse, or has fewer than three
        // points, has already kept its stroke from being built.
        TR_ShapeDocument::parsePoints(polygon, points);
        auto* collider = body->AddComponent<platform::PolygonCollider2D>();
        for (Vec2 p : points)
            collider->points.push_back(toPathSpace(p, at, s.rotation));
    }

    GameObject* fill = o->createChild("Fill");
    fill->tag = "Fill";
    Image* image = addImage(*fill, s.fill, {s.fillWidth, s.fillHeight});
    image->type = Image::Type::Filled;
    image->fillMethod = fillKind(s.fillKind);
    image->fillOrigin = s.fillOrigin;
    image->fillClockwise = s.fillClockwise;
    image->fillAmount = 0;
    // The same blue that TR_GameManager::currentPencilColor starts with.
    image->color = platform::Color::rgb255(0x5c, 0xb8, 0xff);

    // Nearer the camera than every body, so the start zone of the current stroke always takes the finger.
    const Vec2 startAt = toPathSpace({s.startX, s.startY}, at, s.rotation);
    GameObject* start = o->createChild("Start");
    start->tag = "Start";
    start->transform.localPosition = {startAt.x, startAt.y, -1};
    start->AddComponent<platform::CircleCollider2D>()->radius = s.startRadius;

    // The start dot is a marker too: bright on the current stroke, dimmed on those to come, gone once
    // its stroke is traced.
    GameObject* numbers = o->createChild("Numbers");
    auto marker = [&](const std::string& sprite, Vec2 shapePoint, float size) {
        GameObject* n = numbers->createChild("Number");
        n->tag = "Number";
        n->transform.localPosition = Vec3(toPathSpace(shapePoint, at, s.rotation));
        // Turning the marker back by the path's rotation keeps its picture upright in the letter.
        n->transform.localEulerAngles = {0, 0, -s.rotation};
        addImage(*n, sprite, {size, size});
    };
    // The dot is drawn smaller than the zone that takes the finger: a radius of 40 gives a picture
    // 44 wide over a circle 80 across.
    marker("Sprites/Tracing/start_dot", {s.startX, s.startY}, s.startRadius * 1.1f);
    // The number is optional but the dot is not, so a stroke built here has at least one marker.
    // TR_Path::SetNumbersStatus relies on that, since it leaves the start collider alone when
    // there are none.
    if (!s.number.empty()) marker(s.number, {s.numberX, s.numberY}, 64);
    return path;
}

} // namespace

std::unique_ptr<GameObject> TR_ShapeBuilder::Build(const TR_ShapeDocument& doc) {
    auto root = GameObject::create(doc.name.empty() ? std::string("Shape") : doc.name);
    root->transform.size = {doc.width, doc.height};
    if (!doc.outline.empty()) addImage(*root->createChild("Outline"), doc.outline, {doc.width, doc.height});
    auto* shape = root->AddComponent<TR_Shape>();
    shape->clip = doc.clip;

    // Points into doc.paths, so it is good only while doc lives; controllerFor copies what its
    // clips need before Build returns.
    std::vector<const TR_StrokeDocument*> kept;
    for (const auto& stroke : doc.paths) {
        const auto problems = stroke.problems();
        if (!problems.empty()) {
            // Only the first problem is logged, though the stroke may have more.
            platform::Log::warning("Tracing: stroke '" + stroke.name + "' of '" + doc.name +
                                   "' left out: " + problems.front());
            continue;
        }
        // Both lists grow together, so an index means the same stroke in each. If the second of
        // three strokes is left out, index 1 is the third stroke in both.
        shape->paths.push_back(buildPath(*root, stroke));
        kept.push_back(&stroke);
    }
    if (shape->paths.empty()) {
        platform::Log::warning("Tracing: shape '" + doc.name + "' has no stroke that can be traced");
        // The half-built tree is destroyed with root, and the caller has to handle the null.
        return nullptr;
    }

    GameObject* hand = root->createChild("DemoHand");
    addImage(*hand, "Sprites/UI/hand_pointer", {kHandSize, kHandSize});
    // Hidden until a stroke's clip shows it.
    hand->SetActive(false);
    root->AddComponent<platform::Animator>()->setController(TR_HandAnimation::controllerFor(*shape, kept));
    return root;
}
