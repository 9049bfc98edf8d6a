/*
 * Runs two coroutines side by side, one for the main camera's size and height, the other for this
 * object's scale, both eased by t cubed so that they start slowly. Each sets its own done flag,
 * and Update waits for both before it ends the component.
 */
#include "widgets/UIZoom.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Scene.h"
#include "platform/Time.h"

using platform::Camera;
using platform::Routine;
using platform::Time;
using platform::Vec3;

void UIZoom::init(float size) {
    Camera* camera = Camera::main();
    startSize = camera ? camera->orthographicSize : size;
    targetSize = size;
    if (!camera) {
        platform::Log::warning("Zoom without a main camera: only the circle moves");
        // zoom() is not started without a camera, so Update must be able to finish on the circle
        // alone.
        isZoomDone = true;
    }
    if (!isActiveAndEnabled()) {
        platform::Log::warning("Zoom started on an object that is switched off");
        return;
    }
    if (camera) StartCoroutine(zoom());
    StartCoroutine(circle());
}

void UIZoom::Update() {
    if (mFinished || !isZoomDone || !isCircleDone) return;
    mFinished = true;
    // Copied out first, so that the call does not depend on a component already handed to Destroy.
    auto done = onDone;
    scene()->Destroy(this);
    if (done) done();
}

Routine UIZoom::zoom() {
    platform::Ref<Camera> camera(Camera::main());
    for (float t = 0; t <= 1;) {
        // The camera may go away between frames; leaving the loop still sets the flag below, so
        // Update is not kept waiting.
        if (!camera) break;
        const float eased = t * t * t;
        camera->orthographicSize = platform::lerp(startSize, targetSize, eased);
        Vec3 p = camera->transform().position();
        p.y = platform::lerp(mCameraFrom, mCameraTo, eased);
        camera->transform().setPosition(p);
        t += Time::deltaTime() * kZoomSpeed;
        co_await platform::NextFrame();
    }
    if (camera) {
        camera->orthographicSize = targetSize;
        Vec3 p = camera->transform().position();
        p.y = mCameraTo;
        camera->transform().setPosition(p);
    }
    isZoomDone = true;
}

Routine UIZoom::circle() {
    transform().localScale = Vec3{mCircleFrom, mCircleFrom, mCircleFrom};
    // The starting scale shows during the wait. The easing then takes about 1 / 4 s, so the circle
    // ends near 0.45 s, before the zoom's 1 / 1.8 = 0.56 s.
    co_await platform::WaitSeconds(kCircleWait);
    for (float t = 0; t <= 1;) {
        const float s = platform::lerp(mCircleFrom, mCircleTo, t * t * t);
        transform().localScale = Vec3{s, s, s};
        t += Time::deltaTime() * kCircleSpeed;
        co_await platform::NextFrame();
    }
    transform().localScale = Vec3{mCircleTo, mCircleTo, mCircleTo};
    isCircleDone = true;
}
