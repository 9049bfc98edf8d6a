/*
 * Turns the strokes' guide lines into looping clips and wires them into one controller per letter.
 * TR_ShapeBuilder::Build asks for it once the paths exist, and TR_Shape then raises and lowers the
 * stroke parameters declared here. The clips run on the letter's root object and move or hide its
 * "DemoHand" child.
 */
#include "tracing/TR_HandAnimation.h"

#include "platform/GameObject.h"
#include "platform/anim/AnimatorController.h"
#include "tracing/TR_Path.h"
#include "tracing/TR_Shape.h"
#include "tracing/TR_ShapeBuilder.h"

#include <algorithm>
#include <cmath>

using platform::AnimationClip;
using platform::AnimatorController;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace {

// The point a fraction `t` of the way along a polyline.
Vec2 along(const std::vector<Vec2>& points, float t) {
    if (points.empty()) return {};
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i)
        total += Vec2::distance(points[i - 1], points[i]);
    // For (0,0) (0,30) (40,30) and t 0.5, want is 35 of 70: the first piece uses up 30, and the
    // remaining 5 of 40 gives (5,30).
    float want = std::clamp(t, 0.f, 1.f) * total;
    for (size_t i = 1; i < points.size(); ++i) {
        const float piece = Vec2::distance(points[i - 1], points[i]);
        // A repeated point makes a piece of length zero; skipping it avoids a division by zero.
        if (want <= piece && piece > 0) return Vec2::lerp(points[i - 1], points[i], want / piece);
        want -= piece;
    }
    return points.back();
}

void showHand(GameObject& shape, bool on, Vec2 fingertip = {}) {
    GameObject* hand = shape.FindChild("DemoHand");
    if (!hand) return;
    if (hand->activeSelf() != on) hand->SetActive(on);
    if (on) hand->transform.localPosition = Vec3(fingertip - TR_ShapeBuilder::kFingertip);
}

} // namespace

std::shared_ptr<const AnimatorController>
TR_HandAnimation::controllerFor(const TR_Shape& shape, const std::vector<const TR_StrokeDocument*>& strokes) {
    auto c = std::make_shared<AnimatorController>();
    c->addState("Idle",
                AnimationClip::make("Idle", 1, true, [](GameObject& o, float) { showHand(o, false); }));
    c->addState("Completed",
                AnimationClip::make("Completed", kCompletedSeconds, false, [](GameObject& o, float t) {
                    showHand(o, false);
                    const float k = std::clamp(t / kCompletedSeconds, 0.f, 1.f);
                    // One and a half swings that die away: the widest is nearly 6 degrees, and the
                    // factor 1 - k brings the letter back to 0 at the end.
                    o.transform.localEulerAngles.z = 7 * std::sin(k * 3 * platform::kPi) * (1 - k);
                }));
    c->addBool(shape.gameObject()->name);
    c->addBool("Completed");
    c->addAnyStateTransition("Completed").when("Completed", AnimatorController::Mode::If).toSelf(false);
    c->addTransition("Completed", "Idle").when("Completed", AnimatorController::Mode::IfNot);
    // Entry i must be the same stroke in both lists, since the guide comes from one and the
    // parameter name from the other.
    for (size_t i = 0; i < strokes.size() && i < shape.paths.size(); ++i) {
        const std::string parameter = shape.handParameter(*shape.paths[i]);
        std::vector<Vec2> guide = strokes[i]->guidePoints();
        // Without a readable guide the hand rests on the start point.
        if (guide.empty()) guide.push_back({strokes[i]->startX, strokes[i]->startY});
        c->addBool(parameter);
        // The clip holds its own copy of the guide, so it does not depend on the stroke documents
        // later. The move takes 1.1 s: t 0.3 gives 0, t 0.85 gives half way, and from t 1.4 the
        // hand waits at the end.
        c->addState(parameter,
                    AnimationClip::make(parameter, kShowSeconds, true, [guide](GameObject& o, float t) {
                        // A short rest at the start, the stroke, a short rest at its end.
                        showHand(o, true, along(guide, (t - 0.3f) / (kShowSeconds - 0.7f)));
                    }));
        c->addAnyStateTransition(parameter).when(parameter, AnimatorController::Mode::If).toSelf(false);
        c->addTransition(parameter, "Idle").when(parameter, AnimatorController::Mode::IfNot);
    }
    return c;
}
