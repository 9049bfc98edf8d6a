/*
 * Builds the object tree of the tracing screen in code and hands its parts to the TR_GameManager
 * that Build returns. The win dialog is driven by an animator controller made here: the flag
 * "Running" moves it between a clip that holds it at zero scale and one that pops it up with its
 * stars. That second clip raises "ShowEffect", on which TR_WinDialog starts the sparkles. The two
 * sides meet only through strings, namely the flag, the event, the tag "Star" and the child name
 * "Effect", so these must change together.
 */
#include "tracing/TR_TracingArea.h"

#include "platform/GameObject.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "tracing/TR_GameManager.h"
#include "tracing/TR_WinDialog.h"

#include <algorithm>
#include <cmath>

using platform::AnimationClip;
using platform::AnimatorController;
using platform::GameObject;
using platform::Image;
using platform::Vec3;

namespace {

// The picture is no raycast target, so the hand under the finger and the dialog do not catch the
// touches themselves.
Image* picture(GameObject& o, const std::string& sprite, platform::Vec2 size) {
    o.transform.size = size;
    auto* image = o.AddComponent<Image>();
    image->sprite = sprite;
    image->raycastTarget = false;
    return image;
}

// Hidden while "Running" is clear; when it is set the dialog pops up and the stars drop in one by one.
std::shared_ptr<const AnimatorController> winDialogController() {
    auto c = std::make_shared<AnimatorController>();
    c->addBool("Running");
    c->addState("Hidden", AnimationClip::make("Hidden", 1, true, [](GameObject& o, float) {
                    o.transform.localScale = Vec3{0, 0, 1};
                }));
    auto shown = AnimationClip::make("Shown", 0.9f, false, [](GameObject& o, float t) {
        // The dialog grows over the first 0.25 s towards 1.1 and then drops back to 1, which gives
        // the pop: at t = 0.2, k is 0.8 and the scale 0.88.
        const float k = std::clamp(t / 0.25f, 0.f, 1.f);
        const float s = k < 1 ? k * 1.1f : 1.f;
        o.transform.localScale = Vec3{s, s, 1};
        int i = 0;
        for (auto& child : o.children()) {
            if (child->tag != "Star") continue;
            // Star i grows for 0.2 s from t = 0.2 + 0.15 * i, and i counts tagged children only.
            // At t = 0.45 the first star is at full size, the second is halfway (0.5 * 1.25 =
            // 0.625) and the third is still at 0, held there by the clamp. The third lands at 0.7,
            // inside the 0.9 s clip.
            const float ks = std::clamp((t - 0.2f - 0.15f * float(i++)) / 0.2f, 0.f, 1.f);
            const float pop = ks < 1 ? ks * 1.25f : 1.f;
            child->transform.localScale = Vec3{pop, pop, 1};
        }
    });
    // TR_WinDialog waits another 0.5 s after this event, so the sparkles start at about 0.8 s,
    // once the last star has landed at 0.7 s.
    shown->addEvent(0.3f, "ShowEffect");
    c->addState("Shown", shown);
    c->addTransition("Hidden", "Shown").when("Running", AnimatorController::Mode::If);
    c->addTransition("Shown", "Hidden").when("Running", AnimatorController::Mode::IfNot);
    return c;
}

} // namespace

TR_GameManager* TR_TracingArea::Build(GameObject& parent) {
    GameObject* area = parent.createChild("TracingArea");
    area->transform.size = {1280, 800};
    auto* manager = area->AddComponent<TR_GameManager>();
    GameObject* shapes = area->createChild("Shapes");
    manager->shapeParent = shapes;

    GameObject* glow = area->createChild("BrightEffect");
    auto* particles = glow->AddComponent<platform::ParticleSystem>();
    particles->playOnAwake = false;
    particles->emissionRate = 40;
    particles->startLifetime = {0.3f, 0.6f};
    particles->startSpeed = {30, 90};
    particles->startSize = {14, 26};
    particles->endSizeFactor = 0.2f;
    particles->fadeOut = true;
    particles->simulateInWorld = true;
    particles->startColor = {platform::Color::rgb255(0xff, 0xf3, 0x9a),
                             platform::Color::rgb255(0xff, 0xff, 0xff)};
    particles->sprite = "Sprites/Particles/particle_sparkle";
    manager->brightEffect = particles;

    GameObject* hand = area->createChild("Hand");
    picture(*hand, "Sprites/UI/hand_pointer", {110, 110});
    // The fingertip, not the middle of the picture, is where the finger is.
    hand->transform.pivot = {62.f / 256, 1 - 44.f / 256};
    hand->SetActive(false);
    manager->hand = hand;

    GameObject* dialog = area->createChild("WinDialog");
    // The height follows from the width: 520 * 0.625 = 325.
    picture(*dialog, "Sprites/Tracing/win_dialog", {kWinDialogSize, kWinDialogSize * 0.625f});
    // Starts at the scale the "Hidden" clip holds, so the dialog is not seen before the animator
    // first runs.
    dialog->transform.localScale = Vec3{0, 0, 1};
    for (int i = 0; i < 3; ++i) {
        GameObject* star = dialog->createChild("Star");
        star->tag = "Star";
        // The stars stand at x = -130, 0 and 130; the middle one is 20 higher and also larger than
        // its neighbours.
        star->transform.localPosition = {-130.f + 130.f * float(i), i == 1 ? 40.f : 20.f, 0};
        picture(*star, "Sprites/UI/star_filled", {i == 1 ? 130.f : 110.f, i == 1 ? 130.f : 110.f});
        star->transform.localScale = Vec3{0, 0, 1};
        GameObject* effect = star->createChild("Effect");
        auto* sparkle = effect->AddComponent<platform::ParticleSystem>();
        sparkle->playOnAwake = false;
        sparkle->loop = false;
        sparkle->duration = 0.5f;
        // With no steady emission and no loop, the burst is the only source of particles, so each
        // Play gives one puff.
        sparkle->emissionRate = 0;
        sparkle->bursts = {{0, 12}};
        sparkle->startSpeed = {80, 160};
        sparkle->startSize = {12, 22};
        sparkle->fadeOut = true;
        sparkle->sprite = "Sprites/Particles/particle_star";
    }
    auto* animator = dialog->AddComponent<platform::Animator>();
    animator->setController(winDialogController());
    // Sits on the same object as the animator, because TR_WinDialog::Start finds it with
    // GetComponent.
    manager->winDialog = dialog->AddComponent<TR_WinDialog>();

    manager->correctSFX = {"Sounds/Effects/CorrectLetter", "Sounds/Effects/CorrectAnswer1",
                           "Sounds/Effects/CorrectAnswer2"};
    manager->wrongSFX = "Sounds/Effects/CancelDrag";
    return manager;
}
