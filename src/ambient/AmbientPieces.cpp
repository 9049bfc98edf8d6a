/*
 * Builds small trees of objects and components in code and hands each back already parented and
 * configured. Pictures go through one helper that keeps them from catching touches, while the
 * motion comes from components attached here, which run by themselves afterwards. Sparkles are
 * indirect: a place holds just the name of the burst template, so the template has to be
 * registered under that name before a burst can be made from it.
 */
#include "ambient/AmbientPieces.h"

#include "ambient/BackgroundAnimation.h"
#include "ambient/CloudAppearingEnter.h"
#include "ambient/MouseFollower.h"
#include "ambient/ParticlesController.h"
#include "ambient/PointerCircle.h"
#include "ambient/PointerCircleOnPress.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "widgets/UICircularParticleSystem.h"

using platform::Color;
using platform::GameObject;
using platform::Vec2;

namespace {
// The cloud pictures are drawn 2:1 (big) and 5:2 (small).
constexpr float kBigAspect = 0.5f, kSmallAspect = 0.4f;

platform::Image* picture(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 at,
                         Vec2 size) {
    GameObject* o = parent.createChild(name);
    o->transform.localPosition = at;
    o->transform.size = size;
    auto* image = o->AddComponent<platform::Image>();
    image->sprite = sprite;
    image->raycastTarget = false;
    return image;
}
} // namespace

void AmbientPieces::registerTemplates() {
    platform::Resources::registerTemplate(kSparkleBurst, [](GameObject& root) {
        auto* burst = root.AddComponent<platform::ParticleSystem>();
        // Without looping and with no steady rate, the burst entry is the sole source of
        // particles, so the system runs out and ParticlesController can then destroy the object. A
        // looping one would never be removed.
        burst->loop = false;
        burst->duration = 0.1f;
        burst->emissionRate = 0;
        burst->bursts = {{0, 2}};
        burst->startLifetime = {0.6f, 1.1f};
        burst->startSpeed = {8, 30};
        burst->startSize = {30, 52};
        burst->startRotation = {0, 90};
        // Each burst is made at its place's centre and scatters over the place.
        burst->emitRadius = AmbientPieces::kSparkleSpread;
        burst->endSizeFactor = 0.3f;
        burst->fadeOut = true;
        burst->sprite = kSparkle;
        burst->startColor = {Color::rgb255(255, 255, 240), Color::rgb255(255, 236, 170)};
        root.AddComponent<ParticlesController>();
    });
}

GameObject* AmbientPieces::cloud(GameObject& parent, const std::string& name, bool big, Vec2 at,
                                 float width) {
    // The height follows from the width: 300 wide gives 150 for a big cloud and 120 for a small
    // one.
    auto* image = picture(parent, name, big ? kCloudBig : kCloudSmall, at,
                          {width, width * (big ? kBigAspect : kSmallAspect)});
    // The position set above becomes the cloud's resting place, as CloudAppearingEnter reads it in
    // Start.
    image->gameObject()->AddComponent<CloudAppearingEnter>();
    return image->gameObject();
}

GameObject* AmbientPieces::swinging(GameObject& parent, const std::string& name, Vec2 pivot) {
    GameObject* holder = parent.createChild(name);
    holder->transform.localPosition = pivot;
    holder->AddComponent<BackgroundAnimation>()->ElementsGO = holder;
    return holder;
}

GameObject* AmbientPieces::sparkles(GameObject& parent, const std::string& name, Vec2 at) {
    GameObject* place = parent.createChild(name);
    place->transform.localPosition = at;
    place->AddComponent<UICircularParticleSystem>()->particle = kSparkleBurst;
    return place;
}

GameObject* AmbientPieces::fingerTrail(GameObject& parent, int order) {
    GameObject* layer = parent.createChild("FingerTrail");
    layer->AddComponent<platform::Canvas>()->sortingOrder = order;

    auto* ring = picture(*layer, "TouchCircle", kTouchRing, {}, {kRingSize, kRingSize});
    GameObject* circle = ring->gameObject();
    circle->AddComponent<platform::CanvasGroup>()->blocksRaycasts = false;
    circle->AddComponent<PointerCircle>();
    circle->SetActive(false);
    // The press watcher sits on the layer, which stays active, and is handed the ring, which
    // starts out inactive.
    layer->AddComponent<PointerCircleOnPress>()->circle = circle;

    auto* dot = picture(*layer, "Follower", kTrailDot, {}, {kTrailSize, kTrailSize});
    GameObject* follower = dot->gameObject();
    // A short tail: the dots left behind stay where they were dropped and shrink as they fade. Kept to
    // a handful, as every dot is redrawn each frame it lives.
    auto* trail = follower->AddComponent<platform::ParticleSystem>();
    // MouseFollower starts and stops this trail as the finger moves and rests.
    trail->playOnAwake = false;
    trail->simulateInWorld = true;
    trail->emissionRate = 24;
    trail->startLifetime = {0.25f, 0.25f};
    trail->startSpeed = {0, 0};
    trail->startSize = {kTrailSize * 0.6f, kTrailSize * 0.6f};
    trail->endSizeFactor = 0.3f;
    trail->fadeOut = true;
    // At 24 dots a second, each living a quarter of a second, about 6 are alive at once, so the
    // cap of 8 leaves a little room.
    trail->maxParticles = 8;
    trail->sprite = kTrailDot;
    trail->startColor = {Color{1, 1, 1, 0.7f}, Color{1, 1, 1, 0.7f}};
    follower->AddComponent<MouseFollower>();
    return layer;
}
