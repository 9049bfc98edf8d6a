/*
 * Turns the finger's position in each frame into the fill amount of the stroke being traced. A
 * shape arrives through loadShape or CreateShape, which let go of the old one, set aside strokes
 * that cannot be traced and set isRunning. Update then drives the rest: a press on a start zone
 * picks the stroke, one of three fill methods fills it, and checkPathComplete closes it and either
 * goes on to the next stroke or ends the shape. path and pathFillImage are set and cleared
 * together; while they are empty nothing is being traced. The owner learns of the end through
 * HideWinDialog, which calls onComplete.
 */
#include "tracing/TR_GameManager.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "services/AudioController.h"
#include "shared/PlayHost.h"
#include "tracing/TR_CommonUtil.h"
#include "tracing/TR_Path.h"
#include "tracing/TR_Shape.h"
#include "tracing/TR_WinDialog.h"

#include <algorithm>
#include <cmath>

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace {

// The ray has no direction and no length, so the question is only what lies at the point itself.
platform::RaycastHit2D pointTest(Vec3 at) {
    return platform::Physics2D::Raycast(at.xy(), Vec2{}, 0);
}

bool hitTagged(const platform::RaycastHit2D& hit, const char* tag) {
    return hit && hit.collider->CompareTag(tag);
}

} // namespace

void TR_GameManager::Start() {
    if (hand) {
        cursorDefaultSize = hand->transform.localScale;
        // A hand of scale 1.2 shrinks to 1 while pressed. Without a hand both sizes stay at one.
        cursorClickSize = cursorDefaultSize / 1.2f;
    }
    targetQuarter = 90;
}

void TR_GameManager::OnDisable() {
    // Only a shape still under shapeParent is destroyed; one that has been moved elsewhere is left
    // alone.
    if (shape && shapeParent && shape->gameObject()->parent() == shapeParent.get() && scene())
        scene()->Destroy(shape->gameObject());
}

platform::Camera* TR_GameManager::tracingCamera() const {
    if (PlayHost* host = PlayHost::current())
        if (host->canvasCamera) return host->canvasCamera.get();
    return canvasCamera.get();
}

Vec3 TR_GameManager::GetCurrentPlatformClickPosition(const platform::Camera* camera) {
    const Vec2 screen = platform::Input::mousePosition();
    Vec3 world = camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0})
                        : Vec3(platform::Canvas::screenToCanvas(screen));
    world.z = 0;
    return world;
}

// A null shape is allowed: the dialog is hidden and the old shape let go, and isRunning stays as
// it was.
void TR_GameManager::loadShape(TR_Shape* newShape) {
    lastCorrectSFXIndex = 0;
    if (winDialog) winDialog->Hide();
    DestroyOldShape();
    if (!newShape) return;
    // The shape keeps its size on screen too, so a letter handed over from a scaled holder does not jump.
    platform::Transform& t = newShape->gameObject()->transform;
    // Read before the parent changes, then divided by the new parent's scale: a world scale of 2
    // under a parent of 4 gives a local scale of 0.5. A parent scale of 0 keeps the world value
    // instead of dividing by it.
    const Vec3 worldScale = t.lossyScale();
    newShape->gameObject()->SetParent(shapeParent.get(), true);
    if (shapeParent) {
        const Vec3 parentScale = shapeParent->transform.lossyScale();
        auto ratio = [](float a, float b) { return b != 0 ? a / b : a; };
        t.localScale = {ratio(worldScale.x, parentScale.x), ratio(worldScale.y, parentScale.y),
                        ratio(worldScale.z, parentScale.z)};
    }
    shape = newShape;
    skipBrokenPaths();
    newShape->Spell();
    isRunning = true;
}

void TR_GameManager::skipBrokenPaths() {
    bool any = false;
    for (auto& p : shape->paths) {
        if (!p) continue;
        if (p->fillImage() && p->startZone()) {
            // Only a sound stroke that is still untraced counts; a shape whose strokes are all
            // completed already is ended below as well.
            any = any || !p->completed;
            continue;
        }
        platform::Log::warning("Tracing: stroke '" + p->gameObject()->name + "' of '" +
                               shape->gameObject()->name + "' has no fill or start zone; skipped");
        // Counted as done, or the test for all strokes in checkPathComplete could not succeed.
        p->completed = true;
        p->SetNumbersVisibility(false);
    }
    std::erase_if(shape->paths, [](const platform::Ref<TR_Path>& p) { return !p; });
    if (any) return;
    // Nothing here can be traced: the owner hears the letter is done instead of waiting for ever.
    platform::Log::warning("Tracing: shape '" + shape->gameObject()->name +
                           "' has no stroke to trace; skipped");
    shape->completed = true;
    // Called directly, HideWinDialog would run onComplete before loadShape or CreateShape has
    // spelled the shape and set isRunning.
    Invoke("HideWinDialog", 0, [this] { HideWinDialog(); });
}

// Despite the name the object is not destroyed, only taken out of shapeParent; OnDisable is where
// a shape is destroyed.
void TR_GameManager::DestroyOldShape() {
    if (shape && shapeParent && shape->gameObject()->parent() == shapeParent.get())
        shape->gameObject()->SetParent(nullptr, true);
    shape.reset();
    path.reset();
    pathFillImage.reset();
}

void TR_GameManager::CreateShape() {
    lastCorrectSFXIndex = 0;
    if (winDialog) winDialog->Hide();
    DestroyOldShape();
    // The queue is refilled only when it has run out, so each template gets its turn before any
    // comes again.
    if (shapesQueue.empty()) {
        // A Fisher-Yates shuffle from the back: with three templates k is 2 and then 1. The test
        // comes before the decrement, so an empty list never enters the loop.
        for (size_t k = shapes.size(); k-- > 1;)
            std::swap(shapes[k], shapes[size_t(platform::Random::Range(0, int(k) + 1))]);
        for (auto& t : shapes)
            if (t) shapesQueue.push_back(t);
    }
    GameObject* created = nullptr;
    if (!shapesQueue.empty() && shapesQueue.front() && scene()) {
        GameObject* tpl = shapesQueue.front().get();
        shapesQueue.pop_front();
        created = scene()->Instantiate(*tpl, shapeParent.get());
        if (created) {
            created->transform.localPosition = tpl->transform.localPosition;
            created->transform.localScale = tpl->transform.localScale;
            created->transform.localEulerAngles = {};
            // The name has to match the template's, because onShapeFinished uses it as the name of
            // an animator parameter.
            created->name = tpl->name;
        }
    }
    TR_Shape* found = created ? created->GetComponent<TR_Shape>() : nullptr;
    if (!found) {
        platform::Log::error("Create Shape Error: no shape template to create");
        return;
    }
    shape = found;
    skipBrokenPaths();
    shape->Spell();
    isRunning = true;
}

// Lets go of the stroke but keeps its fill as it is; resetPath also resets the stroke and the
// allowed quarter.
void TR_GameManager::ReleasePath() {
    path.reset();
    pathFillImage.reset();
}

void TR_GameManager::SetHandDefaultSize() {
    if (hand) hand->transform.localScale = cursorDefaultSize;
}

void TR_GameManager::SetHandClickSize() {
    if (hand) hand->transform.localScale = cursorClickSize;
}

void TR_GameManager::HideWinDialog() {
    if (winDialog) winDialog->Hide();
    if (shape)
        if (platform::Animator* a = shape->animator()) a->SetBool("Completed", false);
    // Comes last, because the owner may load the next shape from inside this call and so replace
    // the one used above.
    if (onComplete) onComplete();
}

void TR_GameManager::Update() {
    const Vec3 finger = GetCurrentPlatformClickPosition(tracingCamera());
    if (hand) hand->transform.setPosition(finger);
    if (brightEffect) brightEffect->transform().setPosition({finger.x, finger.y, 0});

    if (!shape || shape->completed) return;
    if (platform::Input::GetMouseButtonDown(0)) {
        onPointerDown(finger);
    } else if (platform::Input::GetMouseButtonUp(0)) {
        if (brightEffect) brightEffect->Stop();
        if (hand) hand->SetActive(false);
        // The timer holds its own reference, so a second later it acts on the shape the finger
        // left, even if another has been loaded since. A new press on a start zone cancels it.
        platform::Ref<TR_Shape> s = shape;
        shape->Invoke("EnableTracingHand", 1.0f, [s] {
            if (s) s->EnableTracingHand();
        });
        // Lifting the finger in the middle of a stroke loses its progress. A finished stroke was
        // already let go in checkPathComplete and keeps its fill.
        resetPath();
    }

    if (!isRunning || !path || !pathFillImage || path->completed) return;
    // A finger over no collider at all has left the letter: the stroke is reset and has to be
    // begun again at its start zone.
    if (!pointTest(finger)) {
        playClip(wrongSFX);
        resetPath();
        return;
    }
    switch (path->fillMethod) {
    case TR_Path::FillMethod::Radial:
        radialFill();
        break;
    case TR_Path::FillMethod::Linear:
        linearFill();
        break;
    case TR_Path::FillMethod::Point:
        pointFill();
        break;
    }
}

void TR_GameManager::onPointerDown(Vec3 at) {
    if (brightEffect) brightEffect->Play();
    hit2d = pointTest(at);
    if (hitTagged(hit2d, "Start")) {
        startZoneStep(hit2d);
        shape->CancelInvoke();
        shape->DisableTracingHand();
        if (hand) hand->SetActive(true);
    }
    // A press on the body of a stroke swaps the hands but picks no stroke; only a start zone does
    // that.
    if (hitTagged(hit2d, "Collider")) {
        shape->DisableTracingHand();
        if (hand) hand->SetActive(true);
    }
}

void TR_GameManager::startZoneStep(const platform::RaycastHit2D& hit) {
    path = hit.collider->gameObject()->GetComponentInParent<TR_Path>();
    pathFillImage = path ? path->fillImage() : nullptr;
    // This keeps the order of strokes: a start zone of a finished stroke, or of one whose turn has
    // not come, leaves nothing picked.
    if (path && pathFillImage && !path->completed && shape->IsCurrentPath(path.get())) {
        path->StopFillAnimations();
        pathFillImage->color = currentPencilColor;
        return;
    }
    path.reset();
    pathFillImage.reset();
}

void TR_GameManager::resetPath() {
    if (path) path->Reset();
    path.reset();
    pathFillImage.reset();
    targetQuarter = 90;
}

void TR_GameManager::radialFill() {
    clickPostion = GetCurrentPlatformClickPosition(tracingCamera());
    const Vec3 centre = path->transform().position();
    direction = Vec2{clickPostion.x - centre.x, clickPostion.y - centre.y};
    clockWiseSign = pathFillImage->fillClockwise ? 1.f : -1.f;
    // Moves angle 0 to the side where the fill begins: 0 is below the centre, 1 right, 2 above and
    // 3 left, for both directions of turning.
    switch (pathFillImage->fillOrigin) {
    case 1:
        angleOffset = clockWiseSign * 90;
        break;
    case 2:
        angleOffset = -180;
        break;
    case 3:
        angleOffset = clockWiseSign * -90;
        break;
    default:
        angleOffset = 0;
        break;
    }
    // Clockwise with origin 0, a finger below the centre gives 0, one to the left 90, and one to
    // the right -90, which the next line makes 270. The sum is never below -360, so adding 360
    // once is enough.
    angle = std::atan2(-clockWiseSign * direction.x, -direction.y) * 57.29578f + angleOffset;
    if (angle < 0) angle += 360;
    angle = std::clamp(angle, 0.f, 360.f) - path->radialAngleOffset;
    // Keeps the child from jumping ahead. The limit starts at 90 and moves on when the finger
    // passes half of it: at 45 it becomes 180, at 90 it becomes 270, at 135 it becomes 360. A leap
    // from 10 to 300 therefore empties the fill, but the stroke stays picked. Going back below 45
    // closes the later quarters again.
    if (path->quarterRestriction) {
        if (angle < 0 || angle > targetQuarter) {
            pathFillImage->fillAmount = 0;
            return;
        }
        if (angle >= targetQuarter * 0.5f)
            targetQuarter += 90;
        else if (angle < 45)
            targetQuarter = 90;
        targetQuarter = std::clamp(targetQuarter, 90.f, 360.f);
    }
    fillAmount = std::fabs(angle / 360);
    pathFillImage->fillAmount = fillAmount;
    checkPathComplete();
}

void TR_GameManager::linearFill() {
    clickPostion = GetCurrentPlatformClickPosition(tracingCamera());
    const platform::Transform& t = path->transform();
    const float theta = (t.worldRotationZ() - path->offset) * 0.017453292f;
    const platform::Rect r = TR_CommonUtil::RectTransformToScreenSpace(t);
    const float half = (path->type == TR_Path::ShapeType::Horizontal ? r.width : r.height) / 2;
    // With a rotation of 0 and an offset of -90, theta is 90 degrees and the horizontal axis is
    // (1, 0). A stroke 200 wide centred on 0 then runs from -100 to 100, and a finger at 50 gives
    // 150 / 200 = 0.75.
    const Vec2 axis = path->type == TR_Path::ShapeType::Horizontal ? Vec2{std::sin(theta), std::cos(theta)}
                                                                   : Vec2{std::cos(theta), std::sin(theta)};
    const Vec2 p = t.position().xy();
    Vec2 start = p - axis * half, end = p + axis * half;
    if (path->flip) std::swap(start, end);
    // A box clamp, not a projection: a finger beyond either end still gives at most a full stroke.
    Vec2 clamped{std::clamp(clickPostion.x, std::min(start.x, end.x), std::max(start.x, end.x)),
                 std::clamp(clickPostion.y, std::min(start.y, end.y), std::max(start.y, end.y))};
    clickPostion = Vec3(clamped);
    const float length = Vec2::distance(start, end);
    // A stroke without length counts as full, which avoids dividing by zero.
    fillAmount = length > 0 ? Vec2::distance(clamped, start) / length : 1;
    pathFillImage->fillAmount = fillAmount;
    checkPathComplete();
}

// A dot has no way to follow, so touching it fills it at once.
void TR_GameManager::pointFill() {
    fillAmount = 1;
    pathFillImage->fillAmount = 1;
    checkPathComplete();
}

void TR_GameManager::checkPathComplete() {
    if (fillAmount < path->completeOffset) return;
    // Set before the strokes are counted and the current index is asked for, so that this one no
    // longer stands in the way of the next.
    path->completed = true;
    path->AutoFill();
    path->SetNumbersVisibility(false);
    // Let go now, or lifting the finger would reset the stroke just finished.
    path.reset();
    pathFillImage.reset();
    if (AudioController::Instance) playClip(nextCorrectSFX());

    bool all = true;
    for (TR_Path* p : shape->gameObject()->GetComponentsInChildren<TR_Path>())
        all = all && p->completed;
    if (all) {
        shape->completed = true;
        onShapeFinished();
    }
    shape->ShowPathNumbers(shape->GetCurrentPathIndex());

    // The next stroke may start where this one ended: the child goes on without lifting the finger.
    const Vec3 finger = GetCurrentPlatformClickPosition(tracingCamera());
    const auto hit = pointTest(finger);
    if (hitTagged(hit, "Start"))
        if (auto* next = hit.collider->gameObject()->GetComponentInParent<TR_Path>();
            next && shape->IsCurrentPath(next))
            startZoneStep(hit);
}

std::string TR_GameManager::nextCorrectSFX() {
    if (correctSFX.empty()) return {};
    // With clips A and B the order is A, B, A, A, B, A: the restart returns A without moving the
    // index on. An empty entry restarts the list too, so clips after it are not reached.
    if (lastCorrectSFXIndex < correctSFX.size() && !correctSFX[lastCorrectSFXIndex].empty())
        return correctSFX[lastCorrectSFXIndex++];
    // After the last clip the first is heard twice in a row.
    lastCorrectSFXIndex = 0;
    return correctSFX.front();
}

void TR_GameManager::onShapeFinished() {
    if (hand) hand->SetActive(false);
    if (brightEffect) brightEffect->Stop();
    if (platform::Animator* a = shape->animator()) {
        a->SetBool(shape->gameObject()->name, false);
        a->SetTrigger("Completed");
    }
    if (winDialog) winDialog->Show();
    // The dialog stays for a second; the same call that hides it then tells the owner.
    Invoke("HideWinDialog", 1.0f, [this] { HideWinDialog(); });
}

void TR_GameManager::playClip(const std::string& clipPath) {
    if (!clipPath.empty() && AudioController::Instance) AudioController::Instance->PlaySound(clipPath);
}
