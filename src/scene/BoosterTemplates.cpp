/*
 * Registers the effects that boosters put on a letter and builds the freeze gauge. The effects are
 * templates made by path: one is a particle burst, the others are a single still picture. The
 * gauge is instead built straight into a given parent, and the caller gets its controller back.
 * Its look is driven by a two-state animator that works on the gauge's own canvas group and scale.
 */
#include "scene/BoosterTemplates.h"

#include "levelplay/IceBoosterGaugeController.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "services/DestroyAfter.h"

#include <cmath>
#include <memory>

using platform::GameObject;

namespace {

// Effects sit round a stone of 150 canvas units, a little larger than it.
constexpr float kEffectSize = 190;

// Makes the object a square picture that ignores the finger, so a tap on an effect still reaches
// what lies under it.
platform::Image* picture(GameObject& root, const std::string& sprite, float size) {
    root.transform.size = {size, size};
    auto* img = root.AddComponent<platform::Image>();
    img->sprite = sprite;
    img->raycastTarget = false;
    return img;
}

// A burst of flames where the letter stood; it clears itself away.
void burn(GameObject& root) {
    root.transform.size = {kEffectSize, kEffectSize};
    auto* flames = root.AddComponent<platform::ParticleSystem>();
    flames->playOnAwake = true;
    flames->loop = false;
    flames->duration = 0.5f;
    flames->emissionRate = 0;
    flames->bursts = {{0, 18}};
    flames->startSpeed = {60, 200};
    flames->startSize = {40, 70};
    flames->startLifetime = {0.4f, 0.8f};
    flames->fadeOut = true;
    flames->sprite = "Sprites/Particles/particle_flame";
    // The flames all start at once and live 0.8 seconds at most, so 1.2 leaves a margin. A longer
    // startLifetime needs a longer wait here, or the last flames are cut off.
    root.AddComponent<DestroyAfter>()->After = 1.2f;
}

// The freeze gauge's two states: out of sight, and frosted with a slow shimmer.
std::shared_ptr<platform::AnimatorController> gaugeStates() {
    auto states = std::make_shared<platform::AnimatorController>();
    states->addBool("IsFrost");
    states->addState("Hidden",
                     platform::AnimationClip::make("GaugeHidden", 0.25f, false, [](GameObject& o, float t) {
                         // Taking the smaller value means the fade can lower the alpha but never
                         // raise it. A gauge built at alpha 0 stays at 0 instead of flashing up
                         // when t is 0; one showing at 1 is at 0.5 after 0.125 seconds.
                         if (auto* group = o.GetComponent<platform::CanvasGroup>())
                             group->alpha = std::min(group->alpha, 1 - t / 0.25f);
                     }));
    states->addState("Frost",
                     platform::AnimationClip::make("GaugeFrost", 1.2f, true, [](GameObject& o, float t) {
                         if (auto* group = o.GetComponent<platform::CanvasGroup>()) group->alpha = 1;
                         // One full sine turn per 1.2 second loop, so the end meets the start
                         // without a jump: the scale is 1.04 at 0.3 seconds and 0.96 at 0.9. It
                         // replaces the gauge's x and y scale outright, so a size change belongs
                         // in transform.size.
                         const float s = 1 + 0.04f * std::sin(t / 1.2f * 6.2832f);
                         o.transform.localScale = {s, s, 1};
                     }));
    states->addTransition("Hidden", "Frost").when("IsFrost", platform::AnimatorController::Mode::If);
    states->addTransition("Frost", "Hidden").when("IsFrost", platform::AnimatorController::Mode::IfNot);
    return states;
}

} // namespace

void BoosterTemplates::registerAll() {
    platform::Resources::registerTemplate(kBurn, burn);
    // Unlike the flames, the still pictures carry no timer; they stay until something else removes
    // them.
    platform::Resources::registerTemplate(
        kMagnet, [](GameObject& root) { picture(root, "Sprites/Boosters/effect_magnet", kEffectSize); });
    platform::Resources::registerTemplate(
        kSlow, [](GameObject& root) { picture(root, "Sprites/Boosters/effect_slow", kEffectSize); });
    platform::Resources::registerTemplate(kShowCallout, [](GameObject& root) {
        picture(root, "Sprites/Boosters/effect_callout", kEffectSize);
    });
    platform::Resources::registerTemplate(
        kShield, [](GameObject& root) { picture(root, "Sprites/Boosters/effect_shield", kEffectSize); });
}

IceBoosterGaugeController* BoosterTemplates::buildFreezeGauge(GameObject& parent, float x, float y) {
    GameObject* gauge = parent.createChild("FreezeGauge");
    gauge->transform.localPosition = {x, y, 0};
    gauge->transform.size = {96, 352};
    auto* group = gauge->AddComponent<platform::CanvasGroup>();
    // Starts unseen, and the Hidden clip keeps it so. The frost clip sets the alpha to 1.
    group->alpha = 0;
    group->blocksRaycasts = false;
    // The helper makes squares, so the size of 0 is a placeholder, replaced at once by the tube's
    // 96x352. Frame and fill must keep the same size to line up.
    picture(*gauge->createChild("Frame"), "Sprites/Boosters/gauge_frame", 0)->gameObject()->transform.size = {
        96, 352};
    GameObject* fillObject = gauge->createChild("Fill");
    auto* fill = picture(*fillObject, "Sprites/Boosters/gauge_fill", 0);
    fillObject->transform.size = {96, 352};
    fill->fillMethod = platform::Image::FillMethod::Vertical;
    fill->fillOrigin = 0;
    fill->fillAmount = 0;
    // The animator sits on the same object as the canvas group because the clips look for the
    // group there, and skip the alpha if they find none.
    gauge->AddComponent<platform::Animator>()->setController(gaugeStates());
    auto* controller = gauge->AddComponent<IceBoosterGaugeController>();
    controller->iceAudio = "Sounds/Effects/FreezeGauge";
    controller->Fill = fill;
    return controller;
}
