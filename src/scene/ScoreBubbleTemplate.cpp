/*
 * Assembles the score bubble on a given root: a fading group, a round face, a text child and a
 * particle child, with UIScoreAnimationController holding references to the parts it drives. The
 * clip poses the bubble from the time alone and names two events along the way. The parts are
 * created before they are assigned to the controller, and the clip is only added here, not
 * started.
 */
#include "scene/ScoreBubbleTemplate.h"

#include "letters/UIScoreAnimationController.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Resources.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <algorithm>

using platform::Color;
using platform::GameObject;

namespace {
// Pops a little too big, settles, and fades out after the burst.
std::shared_ptr<platform::AnimationClip> addScoreClip() {
    auto clip = platform::AnimationClip::make(
        "AddScoreAnimation", ScoreBubbleTemplate::kLength, false, [](GameObject& bubble, float t) {
            // Scale rises to 1.2 in the first 0.25 s, falls back to 1 by 0.4 s and stays there.
            // For example t = 0.125 gives 0.6 and t = 0.325 gives 1.1.
            const float s =
                t < 0.25f ? 1.2f * t / 0.25f : (t < 0.4f ? 1.2f - 0.2f * (t - 0.25f) / 0.15f : 1.0f);
            bubble.transform.localScale = {s, s, 1};
            // Opaque until 0.9 s, then gone over 0.3 s: t = 1.05 gives 0.5 and t = 1.2 gives 0.
            // The max keeps a late frame from going below zero.
            if (auto* group = bubble.GetComponent<platform::CanvasGroup>())
                group->alpha = t < 0.9f ? 1.0f : std::max(0.0f, 1 - (t - 0.9f) / 0.3f);
        });
    clip->addEvent(ScoreBubbleTemplate::kBurstTime, "ShowBgEffect");
    clip->addEvent(ScoreBubbleTemplate::kLength, "EndAnimation");
    return clip;
}
} // namespace

void ScoreBubbleTemplate::build(GameObject& root) {
    root.transform.size = {120, 120};
    // Invisible until the clip runs; its first pose sets the alpha to 1 while the scale is still
    // 0, so nothing flashes.
    root.AddComponent<platform::CanvasGroup>()->alpha = 0;
    auto* face = root.AddComponent<platform::Image>();
    face->sprite = "Sprites/UI/score_bubble";
    face->raycastTarget = false;
    auto* score = root.AddComponent<UIScoreAnimationController>();
    score->ScoreBg = face;
    score->SoundSwish = "Sounds/Effects/Swish";

    auto* textObject = root.createChild("Text");
    textObject->transform.size = {110, 70};
    auto* label = textObject->AddComponent<platform::Label>();
    label->fontSize = 44;
    label->raycastTarget = false;
    label->outline = true;
    label->color = Color::rgb255(0x3b, 0x2a, 0x4a);
    label->outlineColor = Color::white();
    score->text = label;

    auto* burst = root.createChild("Particles")->AddComponent<platform::ParticleSystem>();
    burst->playOnAwake = false;
    burst->loop = false;
    burst->duration = 0.5f;
    // With no steady emission, the sparkles come from the single burst below.
    burst->emissionRate = 0;
    burst->bursts = {{0, 12}};
    burst->startSpeed = {150, 300};
    burst->startSize = {10, 22};
    // The longest life equals the time left after the burst: 0.6 s from kBurstTime reaches
    // kLength, so no sparkle is cut off by the end of the clip.
    burst->startLifetime = {0.3f, 0.6f};
    burst->startColor = {Color::rgb255(255, 220, 90), Color::white()};
    burst->fadeOut = true;
    burst->sprite = "Sprites/Particles/particle_star";
    score->Particles = burst;

    root.AddComponent<platform::LegacyAnimation>()->addClip(addScoreClip());
}

void ScoreBubbleTemplate::registerAll() {
    platform::Resources::registerTemplate(kPath, build);
}
