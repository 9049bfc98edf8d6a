/*
 * Builds the monster's callout as one template: a controller on the root, a thought bubble that is
 * also a button, and two bursts of sparkles. It is built in its hidden state, with the bubble at
 * scale 0 and its image off, the sound picture off and the sparkles off. The controller receives
 * the label, the sparkles, the colours and the sounds.
 */
#include "scene/CalloutTemplates.h"

#include "letters/MonsterCalloutController.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Resources.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shared/SceneNames.h"

#include <algorithm>
#include <cmath>

using platform::Color;
using platform::GameObject;

namespace {
// The bubble grows out of the monster's head, overshoots a little and settles.
std::shared_ptr<platform::AnimationClip> bubblePop() {
    // Played once, not looped. It writes the scale from the time alone, so replaying it starts
    // from 0 again whatever the bubble's scale was.
    return platform::AnimationClip::make(
        "ThoughtBubbleAnimation", 0.6f, false, [](GameObject& bubble, float t) {
            const float u = std::clamp(t / 0.6f, 0.0f, 1.0f);
            // Two straight pieces that meet at 1.12 when u is 0.7, which is 0.42 seconds in.
            // Halfway up (u 0.35) the scale is 0.56, halfway back (u 0.85) it is 1.06, and at the
            // end exactly 1. The clamp above holds it there if t runs past 0.6.
            const float s = u < 0.7f ? 1.12f * (u / 0.7f) : 1.12f - 0.12f * ((u - 0.7f) / 0.3f);
            bubble.transform.localScale = {s, s, 1};
        });
}

GameObject* sparkles(GameObject& root, const char* name, Color tint) {
    auto* object = root.createChild(name);
    // Centred on the bubble but a child of the root, so the bubble's growing and shrinking scale
    // does not squeeze the sparkles.
    object->transform.localPosition = {CalloutTemplates::kBubbleX, CalloutTemplates::kBubbleY, 0};
    auto* p = object->AddComponent<platform::ParticleSystem>();
    p->duration = 0.6f;
    p->loop = false;
    p->emissionRate = 0;
    p->bursts = {{0, 14}};
    p->startSpeed = {120, 260};
    p->startSize = {14, 26};
    p->startLifetime = {0.4f, 0.7f};
    p->startColor = {tint, Color::white()};
    p->emitRadius = 60;
    p->fadeOut = true;
    p->sprite = "Sprites/Particles/particle_sparkle";
    // Off from the start, so no burst is seen until the object is switched on.
    object->SetActive(false);
    return object;
}

void buildCallout(GameObject& root) {
    root.transform.size = {300, 300};
    auto* callout = root.AddComponent<MonsterCalloutController>();

    auto* bubble = root.createChild("Bubble");
    bubble->transform.localPosition = {CalloutTemplates::kBubbleX, CalloutTemplates::kBubbleY, 0};
    bubble->transform.size = {320, 240};
    // Matches the first frame of the pop, so the bubble cannot show at full size beforehand.
    bubble->transform.localScale = {0, 0, 1};
    auto* image = bubble->AddComponent<platform::Image>();
    image->sprite = "Sprites/UI/thought_bubble_left";
    image->setEnabled(false);
    bubble->AddComponent<platform::LegacyAnimation>()->addClip(bubblePop());
    // The bubble's button speaks the request again.
    platform::Ref<MonsterCalloutController> owner = callout;
    // The listener holds a Ref and asks it at each tap, so a tap does nothing once the controller
    // is gone. The text and the picture refuse the finger, which lets a tap on them reach the
    // bubble.
    bubble->AddComponent<platform::Button>()->onClick.AddListener([owner] {
        if (auto* c = owner.get()) c->onCalloutClicked();
    });

    auto* textObject = bubble->createChild(scene_names::kCalloutText);
    textObject->transform.localPosition = {10, 25, 0};
    textObject->transform.size = {210, 120};
    auto* label = textObject->AddComponent<platform::Label>();
    label->richText = true;
    label->wrap = false;
    label->raycastTarget = false;
    label->fontSize = 120;
    callout->text = label;

    auto* picture = bubble->createChild(scene_names::kCalloutPicture);
    // The same spot as the text, since one stands in for the other.
    picture->transform.localPosition = {10, 25, 0};
    picture->transform.size = {130, 130};
    auto* ear = picture->AddComponent<platform::Image>();
    ear->sprite = "Sprites/UI/bubble_sound";
    ear->preserveAspect = true;
    ear->raycastTarget = false;
    // Off because a request is shown as text unless it is given by sound. The controller gets no
    // pointer to this object here, so it must keep its shared name to be found.
    picture->SetActive(false);

    callout->ShowPartical = sparkles(root, "ShowPartical", Color::rgb255(255, 236, 140));
    callout->HidePartical = sparkles(root, "HidePartical", Color::rgb255(190, 225, 255));

    callout->FontColorLetter = Color::rgb255(0x6a, 0x2c, 0x91);
    callout->FontColorWordDefault = Color::rgb255(0x5b, 0x55, 0x66);
    callout->FontColorWordBold = Color::rgb255(0xe0, 0x4f, 0x3a);
    callout->SoundCorrectAnswers = {"Sounds/Effects/CorrectAnswer1", "Sounds/Effects/CorrectAnswer2"};
    callout->SoundWrongAnswer = "Sounds/Effects/WrongAnswer";
    callout->SoundCorrentLetter = "Sounds/Effects/CorrectLetter";
    callout->SoundEat = "Sounds/Effects/Eat";
    callout->SoundAngry = "Sounds/Effects/Angry";
    callout->SoundCorrentLetterFinish = "Sounds/Effects/CorrectLetterFinish";
}
} // namespace

void CalloutTemplates::registerAll() {
    platform::Resources::registerTemplate(kMonsterCallout, buildCallout);
}
