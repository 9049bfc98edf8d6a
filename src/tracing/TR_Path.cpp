/*
 * Finds a stroke's parts among its children each time they are needed, and animates its fill
 * image. Two coroutines write the same fill amount, one up to 1 and one down to 0, so AutoFill and
 * Reset stop the running one, held in mAnimation, before they start their own. Marker brightness
 * and the start collider change together through SetNumbersStatus, while the collider can also be
 * switched alone.
 */
#include "tracing/TR_Path.h"

#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Image.h"
#include "tracing/TR_CommonUtil.h"

#include <algorithm>

using platform::GameObject;
using platform::Image;

Image* TR_Path::fillImage() const {
    GameObject* fill = TR_CommonUtil::FindChildByTag(gameObject(), "Fill");
    return fill ? fill->GetComponent<Image>() : nullptr;
}

GameObject* TR_Path::startZone() const {
    return gameObject() ? gameObject()->FindChild("Start") : nullptr;
}

std::vector<GameObject*> TR_Path::numbers() const {
    GameObject* holder = gameObject() ? gameObject()->FindChild("Numbers") : nullptr;
    return TR_CommonUtil::FindChildrenByTag(holder, "Number");
}

void TR_Path::StopFillAnimations() {
    if (mAnimation) StopCoroutine(mAnimation);
    mAnimation = {};
}

void TR_Path::AutoFill() {
    StopFillAnimations();
    // Only an active, enabled path starts the routine; otherwise the fill amount stays as it is.
    if (isActiveAndEnabled()) mAnimation = StartCoroutine(autoFill());
}

void TR_Path::Reset() {
    SetNumbersVisibility(true);
    completed = false;
    StopFillAnimations();
    if (isActiveAndEnabled()) mAnimation = StartCoroutine(release());
}

platform::Routine TR_Path::autoFill() {
    // Looking the image up on each pass ends the loop if it has gone during a wait. From 0.85 the
    // fill takes eight steps, the last one cut from 1.01 to 1.
    while (Image* image = fillImage()) {
        if (image->fillAmount >= 1) break;
        image->fillAmount = std::min(1.f, image->fillAmount + 0.02f);
        co_await platform::WaitSeconds(0.001f);
    }
}

platform::Routine TR_Path::release() {
    // The same walk downwards: from 0.85 it takes 43 steps, the last one held at 0.
    while (Image* image = fillImage()) {
        if (image->fillAmount <= 0) break;
        image->fillAmount = std::max(0.f, image->fillAmount - 0.02f);
        co_await platform::WaitSeconds(0.005f);
    }
}

void TR_Path::SetNumbersStatus(bool status) {
    const auto markers = numbers();
    // A stroke without markers keeps its start zone as it is.
    if (markers.empty()) return;
    setStartCollider(status);
    for (GameObject* marker : markers)
        if (auto* image = marker->GetComponent<platform::Graphic>())
            image->color = {1, 1, 1, status ? 1.f : 0.3f};
}

void TR_Path::SetNumbersVisibility(bool visible) {
    for (GameObject* marker : numbers())
        marker->SetActive(visible);
}

void TR_Path::EnableStartCollider() {
    setStartCollider(true);
}

void TR_Path::DisableStartCollider() {
    setStartCollider(false);
}

// The cast picks out colliders of whatever shape; without a start zone nothing happens.
void TR_Path::setStartCollider(bool enabled) {
    if (GameObject* start = startZone())
        for (auto& c : start->components())
            if (auto* collider = dynamic_cast<platform::Collider2D*>(c.get())) collider->setEnabled(enabled);
}
