#include "scene/FeedbackTemplates.h"

#include "content/RTL.h"
#include "levelplay/Feedback.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <array>

using platform::Color;
using platform::GameObject;

namespace {

struct Praise {
    const char* clip;  // the voice clip's name
    const char* words; // what the voice says (tools/make_voices.py speaks the same words)
    const char* badge;
};

// "good" praise on green, "great" on blue, "fantastic" and "amazing" on pink, "well done" on orange.
constexpr std::array<Praise, 16> kPraise{{
    {"amazing work", "عَمَلٌ مُذْهِل", "pink"},
    {"amazing", "مُذْهِل", "pink"},
    {"fantastic answer", "إِجابَةٌ رائِعَة", "pink"},
    {"fantastic work", "عَمَلٌ رائِع", "pink"},
    {"fantastic1", "رائِع", "pink"},
    {"fantastic2", "رائِعٌ جِدّاً", "pink"},
    {"fantastic3", "ما أَرْوَعَك", "pink"},
    {"good answer", "إِجابَةٌ صَحيحَة", "green"},
    {"good job", "أَحْسَنْت", "green"},
    {"good work", "عَمَلٌ جَيِّد", "green"},
    {"good1", "جَيِّد", "green"},
    {"great1", "مُمْتاز", "blue"},
    {"great2", "مُمْتازٌ جِدّاً", "blue"},
    {"great3", "عَظيم", "blue"},
    {"well done 2", "أَحْسَنْتَ صُنْعاً", "orange"},
    {"well done 3", "أَحْسَنْتَ يا بَطَل", "orange"},
}};

constexpr platform::Vec2 kBadgeSize{560, 350}; // the 640 x 400 badge, big enough to read across the room
constexpr float kShown = 2;                    // the feedback object removes itself after 2 s

// Pops up a little too big and settles, stays, and fades out just before the feedback goes.
std::shared_ptr<platform::AnimationClip> popClip() {
    return platform::AnimationClip::make(
        "FeedbackAnimation", kShown, false, [](GameObject& picture, float t) {
            const float s =
                t < 0.2f ? 1.15f * t / 0.2f : (t < 0.35f ? 1.15f - 0.15f * (t - 0.2f) / 0.15f : 1.0f);
            picture.transform.localScale = {s, s, 1};
            if (auto* group = picture.GetComponent<platform::CanvasGroup>())
                group->alpha = t < 1.6f ? 1.0f : std::max(0.0f, 1 - (t - 1.6f) / 0.35f);
        });
}

void buildPicture(GameObject& root, const Praise& praise) {
    root.transform.size = kBadgeSize;
    root.AddComponent<platform::CanvasGroup>()->blocksRaycasts = false;
    auto* badge = root.AddComponent<platform::Image>();
    badge->sprite = std::string("Sprites/UI/feedback_badge_") + praise.badge;
    badge->raycastTarget = false;

    // The plaque's free area (130..510 x 130..280 of the badge) holds the word.
    GameObject* textObject = root.createChild("Text");
    textObject->transform.size = {kBadgeSize.x * 380 / 640, kBadgeSize.y * 150 / 400};
    textObject->transform.localPosition = {0, -kBadgeSize.y * 5 / 400, 0};
    auto* label = textObject->AddComponent<platform::Label>();
    label->text = RTL::Fix(std::string(praise.words));
    label->fontSize = 76;
    label->wrap = false;
    label->color = Color::rgb255(0x5a, 0x3d, 0x7a); // the score's purple
    label->outline = true;
    label->outlineColor = Color::white();
    label->outlineWidth = 5;
    label->raycastTarget = false;

    auto* confetti = root.createChild("Confetti")->AddComponent<platform::ParticleSystem>();
    confetti->loop = false;
    confetti->duration = 1;
    confetti->emissionRate = 0;
    confetti->bursts = {{0, 24}};
    confetti->emitRadius = 60;
    confetti->startSpeed = {220, 420};
    confetti->startSize = {16, 28};
    confetti->startRotation = {0, 360};
    confetti->startLifetime = {0.6f, 1.1f};
    confetti->startColor = {Color::rgb255(255, 127, 168), Color::rgb255(79, 168, 255)};
    confetti->gravity = {0, -500};
    confetti->fadeOut = true;
    confetti->sprite = "Sprites/Particles/particle_confetti";

    auto* clips = root.AddComponent<platform::LegacyAnimation>();
    clips->addClip(popClip());
    clips->defaultClip = "FeedbackAnimation";
    clips->playAutomatically = true;
}

} // namespace

void FeedbackTemplates::registerAll() {
    for (const Praise& praise : kPraise)
        platform::Resources::registerTemplate(kPicturesFolder + praise.clip,
                                              [&praise](GameObject& root) { buildPicture(root, praise); });
    platform::Resources::registerTemplate(kPath, [](GameObject& root) {
        // Over the middle of the playground, where the stones were.
        root.transform.size = kBadgeSize;
        root.transform.localPosition = {0, 40, 0};
        auto* feedback = root.AddComponent<Feedback>();
        for (const Praise& praise : kPraise)
            feedback->Feedbacks.push_back(kPicturesFolder + praise.clip);
    });
}
