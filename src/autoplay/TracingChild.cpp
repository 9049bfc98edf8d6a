/*
 * Drives a scripted hand through the strokes of the current tracing shape. Each frame the hand
 * advances first, and new work is chosen only once it is idle: a completed shape is reported,
 * otherwise one whole stroke is handed over as press, moves, hold and release. Which stroke comes
 * next is asked of the shape every time, so a stroke that did not take comes back as the same
 * index.
 */
#include "autoplay/TracingChild.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "tracing/TR_GameManager.h"
#include "tracing/TR_Path.h"
#include "tracing/TR_Shape.h"
#include "tracing/TR_ShapeLibrary.h"

#include <cmath>
#include <optional>

using platform::Vec2;

namespace {

// The letter has popped in and stands still before the finger goes to it.
constexpr float kLookSeconds = 0.9f;
// Between two strokes the child looks where the next one starts.
constexpr float kBetweenStrokes = 0.35f;

} // namespace

std::vector<Vec2> TracingChild::strokeLine(const TR_Shape& shape, int stroke) {
    std::vector<Vec2> line;
    // An index out of range or an empty path slot gives an empty line, which step() treats as
    // stuck.
    if (stroke < 0 || size_t(stroke) >= shape.paths.size() || !shape.paths[size_t(stroke)]) return line;
    const TR_Path& path = *shape.paths[size_t(stroke)];
    std::string error;
    if (auto doc = TR_ShapeLibrary::Load(shape.gameObject()->name, &error))
        for (const auto& s : doc->paths)
            if (s.name == path.gameObject()->name) line = s.guidePoints();
    // Guide points are scaled, then shifted; rotation plays no part. With origin x 100 and scale
    // 2, a point at x 10 lands at 120.
    const platform::Transform& at = shape.gameObject()->transform;
    const platform::Vec3 origin = at.position(), scale = at.lossyScale();
    for (Vec2& p : line)
        p = {origin.x + p.x * scale.x, origin.y + p.y * scale.y};
    // A dot, or a stroke whose line is not known: a touch on its start.
    if (line.empty())
        if (platform::GameObject* start = path.startZone()) line.push_back(start->transform.position().xy());
    return line;
}

void TracingChild::step(float dt, TR_GameManager* manager) {
    mHand.step(dt);
    const TR_Shape* shape = manager ? manager->shape.get() : nullptr;
    // The pointer is only compared, and a missing manager counts as a change too, so the next
    // shape starts with fresh counters.
    if (shape != mShape) {
        mShape = shape;
        mReported = false;
        mSettle = kLookSeconds;
        mStroke = -1;
        mTries = 0;
    }
    if (!shape || mHand.busy()) return;
    if (shape->completed) {
        if (mReported) return;
        mReported = true;
        Letter done;
        if (auto doc = TR_ShapeLibrary::Load(shape->gameObject()->name, nullptr)) done.letter = doc->letter;
        done.strokes = int(shape->paths.size());
        for (const auto& p : shape->paths)
            done.strokesDone += p && p->completed ? 1 : 0;
        if (mOnLetter) mOnLetter(done);
        return;
    }
    // Runs down only on frames where the hand is idle, so the pause after a stroke starts once the
    // finger has finished.
    if ((mSettle -= dt) > 0) return;
    const int stroke = shape->GetCurrentPathIndex();
    if (stroke < 0) return;
    mTries = stroke == mStroke ? mTries + 1 : 1;
    mStroke = stroke;
    // Tries 1 to 4 are traced; the fifth pick of the same stroke gives up instead.
    if (mTries > kTriesPerStroke) {
        mStuck = true;
        return;
    }
    const std::vector<Vec2> line = strokeLine(*shape, stroke);
    if (line.empty()) {
        mStuck = true;
        return;
    }
    mHand.press([at = line.front()] { return std::optional<Vec2>(at); });
    for (size_t i = 1; i < line.size(); ++i) {
        // The finger strays across the line a little, never along it.
        const Vec2 along = line[i] - line[i - 1];
        const float length = std::sqrt(along.x * along.x + along.y * along.y);
        // The unit vector at right angles to the segment: along (3, 4) has length 5 and gives
        // (-0.8, 0.6). Two equal points give a zero vector, which avoids dividing by zero and
        // leaves the point unmoved.
        const Vec2 across = length > 0 ? Vec2{-along.y / length, along.x / length} : Vec2{};
        const Vec2 to = line[i] + across * platform::Random::Range(-kWobble, kWobble);
        mHand.moveTo([to] { return std::optional<Vec2>(to); });
    }
    mHand.hold(0.1f);
    mHand.release();
    mSettle = kBetweenStrokes;
}
