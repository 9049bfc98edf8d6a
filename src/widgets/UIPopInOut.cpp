/*
 * Runs at most one pop at a time on its object's scale, always measured against a resting size. A
 * new pop stops a running one and keeps its resting size; otherwise it reads the size from the
 * object. The scaling itself is left to PopThroughScales.
 */
#include "widgets/UIPopInOut.h"

#include "platform/GameObject.h"
#include "widgets/PopScale.h"

using platform::Routine;
using platform::Vec3;

void UIPopInOut::OnDisable() {
    mPopping = false;
    // The next pop reads its resting size from this scale, so a half-finished one must not remain.
    transform().localScale = Vec3{mInitScale, mInitScale, mInitScale};
}

void UIPopInOut::takeRestingScale() {
    if (mPopping)
        StopCoroutine(mPop);
    else
        mInitScale = transform().localScale.x;
}

void UIPopInOut::PopIn() {
    if (!isActiveAndEnabled()) return;
    takeRestingScale();
    mPop = StartCoroutine(popIn());
}

void UIPopInOut::PopOut() {
    if (!isActiveAndEnabled()) return;
    takeRestingScale();
    mPop = StartCoroutine(popOut());
}

Routine UIPopInOut::popIn() {
    mPopping = true;
    const float rest = mInitScale;
    transform().localScale = Vec3{0, 0, 0};
    if (delay > 0) co_await platform::WaitSeconds(delay);
    const std::vector<float> steps{0, 1.1f * rest, 0.9f * rest, rest};
    co_await PopThroughScales(gameObject(), steps, kSpeed);
    mPopping = false;
}

Routine UIPopInOut::popOut() {
    mPopping = true;
    const float rest = mInitScale;
    transform().localScale = Vec3{rest, rest, rest};
    // A resting size of 2 goes to 1.8, 2.2 and 0, each step taking 0.2 s.
    const std::vector<float> steps{0.9f * rest, 1.1f * rest, 0};
    co_await PopThroughScales(gameObject(), steps, kSpeed);
    mPopping = false;
    if (doActiveOnDone) {
        gameObject()->SetActive(false);
        transform().localScale = Vec3{rest, rest, rest};
    }
}
