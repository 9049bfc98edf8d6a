/*
 * Grows and fades the ring by elapsed time; from alpha 1, at the default 0.75 per second, it lasts
 * about 1.33 seconds.
 */
#include "ambient/PointerCircle.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

void PointerCircle::OnEnable() {
    mGroup = GetComponent<platform::CanvasGroup>();
}

void PointerCircle::Update() {
    const float dt = platform::Time::deltaTime();
    auto& scale = transform().localScale;
    scale.x += SizeMultiplier * dt;
    scale.y += SizeMultiplier * dt;
    auto* group = mGroup.get();
    if (!group) return;
    // Clamping gives exactly 0, which the equality test below relies on.
    group->alpha = std::max(0.f, group->alpha - AlphaMultiplier * dt);
    if (group->alpha == 0) gameObject()->SetActive(false);
}
