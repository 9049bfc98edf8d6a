#include "scene/FlashTemplate.h"

#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "widgets/UIFlashAnimation.h"

#include <algorithm>
#include <cmath>

using platform::Color;
using platform::GameObject;

namespace {
constexpr float kLength = UIFlashAnimation::kPeakAfter + UIFlashAnimation::kEndAfterPeak;

// The light over the whole canvas, unscaled, whatever the flash hangs under: the level end puts it under
// its popup with the popup's own scale, which is 3.1 by then, and a light 9.6 times the screen would only
// cost, not show more.
void coverCanvas(GameObject& flash, GameObject& light) {
    const platform::Canvas* canvas = platform::Canvas::rootOf(flash);
    const float scale = flash.transform.lossyScale().x;
    if (!canvas || scale <= 0) return;
    const float k = canvas->transform().lossyScale().x / scale;
    light.transform.localScale = {k, k, 1};
    light.transform.localPosition = flash.transform.inverseTransformPoint(canvas->transform().position());
}

// Flares to full white by the peak, holds a moment while the figure is swapped, then fades while the
// rays keep turning and the burst grows, so the grown monster comes out of the light.
std::shared_ptr<platform::AnimationClip> flashClip() {
    return platform::AnimationClip::make("Flash", kLength, false, [](GameObject& flash, float t) {
        const float peak = UIFlashAnimation::kPeakAfter;
        float alpha = 1;
        if (t < peak)
            alpha = t / peak;
        else if (t > peak + 0.5f)
            alpha = std::max(0.f, 1 - (t - peak - 0.5f) / 1.6f);
        if (auto* group = flash.GetComponent<platform::CanvasGroup>()) group->alpha = alpha;
        if (flash.childCount() == 0) return;
        GameObject* light = flash.child(0);
        coverCanvas(flash, *light);
        if (light->childCount() > 0) {
            GameObject* rays = light->child(0);
            rays->transform.localEulerAngles = {0, 0, -40 * t};
            const float grow = 0.6f + 0.9f * std::min(1.f, t / 0.6f);
            rays->transform.localScale = {grow, grow, 1};
        }
    });
}
} // namespace

void FlashTemplate::build(GameObject& root) {
    root.transform.size = platform::Canvas::kReferenceSize;
    root.AddComponent<platform::CanvasGroup>()->alpha = 0;
    GameObject* light = root.createChild("Light");
    light->transform.size = platform::Canvas::kReferenceSize;
    auto* glow = light->AddComponent<platform::Image>();
    glow->color = {1, 1, 0.94f, 0.85f};
    glow->raycastTarget = false;
    auto* rays = light->createChild("Rays");
    rays->transform.size = {1100, 1100};
    auto* burst = rays->AddComponent<platform::Image>();
    burst->sprite = kSprite;
    burst->raycastTarget = false;

    auto* sparkles = light->createChild("Sparkles")->AddComponent<platform::ParticleSystem>();
    sparkles->loop = false;
    sparkles->duration = 1;
    sparkles->emissionRate = 0;
    sparkles->bursts = {{UIFlashAnimation::kPeakAfter + 0.4f, 36}};
    sparkles->startSpeed = {250, 520};
    sparkles->startSize = {18, 40};
    sparkles->startLifetime = {0.8f, 1.5f};
    sparkles->startColor = {Color::rgb255(255, 230, 110), Color::white()};
    sparkles->emitRadius = 60;
    sparkles->fadeOut = true;
    sparkles->sprite = "Sprites/Particles/particle_sparkle";

    root.AddComponent<UIFlashAnimation>();
    auto* animation = root.AddComponent<platform::LegacyAnimation>();
    animation->addClip(flashClip());
    animation->playAutomatically = true;
}

void FlashTemplate::registerAll() {
    platform::Resources::registerTemplate(kPath, build);
}
