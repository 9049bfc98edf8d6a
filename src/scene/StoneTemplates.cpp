#include "scene/StoneTemplates.h"

#include "letters/BoosterController.h"
#include "letters/LetterController.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

using platform::Color;
using platform::GameObject;

namespace {

constexpr float kStoneSize = StoneTemplates::kStoneSize;

// How a family is drawn: its pictures and its letter colours.
struct Look {
    std::string folder;
    Color font, fontSelected, outline, outlineSelected;
    float textY; // the pebble's letter sits a little high, the bubble's in the middle
};

platform::Image* layer(GameObject& root, const std::string& name, const std::string& sprite, float size) {
    GameObject* o = root.createChild(name);
    o->transform.size = {size, size};
    auto* img = o->AddComponent<platform::Image>();
    img->sprite = sprite;
    img->raycastTarget = false;
    return img;
}

// Grows from nothing with a small overshoot, then settles.
std::shared_ptr<platform::AnimationClip> showupClip() {
    return platform::AnimationClip::make("ShowupAnimation", 0.35f, false, [](GameObject&, float) {});
}

// Shrinks away; its last frame removes the stone.
std::shared_ptr<platform::AnimationClip> disapearClip() {
    auto clip = platform::AnimationClip::make("DisapearAnimation", 0.3f, false, [](GameObject& o, float t) {
        float s = std::max(0.f, 1 - t / 0.3f);
        o.transform.localScale = {s, s, s};
    });
    clip->addEvent(0.3f, "DisapearInner");
    return clip;
}

template <class Controller> void buildStone(GameObject& root, const Look& look) {
    root.transform.size = {kStoneSize, kStoneSize};
    root.AddComponent<platform::CanvasGroup>();
    auto* anim = root.AddComponent<platform::LegacyAnimation>();
    anim->addClip(showupClip());
    anim->addClip(disapearClip());
    auto* shadow = layer(root, "Shadow", look.folder + "/shadow", kStoneSize);
    shadow->color = {1, 1, 1, 0.6f};
    auto* main = layer(root, "Main", look.folder + "/base", kStoneSize);
    main->raycastTarget = true; // the finger finds the stone here; the holder above takes the events
    auto* outline = layer(root, "Outline", look.folder + "/outline", kStoneSize);
    // The highlight is the stone's sparkle; it goes out when the stone leaves a lost segment.
    auto* star = layer(root, "Highlight", look.folder + "/highlight", kStoneSize);

    GameObject* textObject = root.createChild("Text");
    textObject->transform.size = {kStoneSize, kStoneSize};
    textObject->transform.localPosition = {0, look.textY, 0};
    auto* label = textObject->AddComponent<platform::Label>();
    label->fontSize = 90; // big enough for a small child's finger and eye
    label->outline = true;
    label->outlineWidth = 3;
    label->wrap = false;
    label->raycastTarget = false;

    GameObject* burst = root.createChild("Particles Showup");
    auto* particles = burst->AddComponent<platform::ParticleSystem>();
    particles->playOnAwake = false;
    particles->loop = false;
    particles->duration = 0.4f;
    particles->emissionRate = 0;
    particles->bursts = {{0, 12}};
    particles->startSpeed = {120, 220};
    particles->startSize = {10, 18};
    particles->startLifetime = {0.3f, 0.5f};
    particles->fadeOut = true;
    particles->sprite = "Sprites/Particles/particle_sparkle";

    auto* letter = root.AddComponent<Controller>();
    letter->text = label;
    letter->MainImage = main;
    letter->OutlineImage = outline;
    letter->Star = star;
    letter->ParticlesShowup = particles;
    letter->FontColorDefault = look.font;
    letter->FontColorSelected = look.fontSelected;
    letter->FontOutlineColorDefault = look.outline;
    letter->FontOutlineColorSelected = look.outlineSelected;
    letter->SoundAppear = "Sounds/Effects/StoneAppear";
    letter->SoundSelected = "Sounds/Effects/StoneSelected";
    letter->SoundUnselected = "Sounds/Effects/StoneUnselected";

    // A stone starts hidden, whole: the letter shows it when its turn comes, but a stone made in this frame
    // would be drawn once before the letter first hides it.
    for (platform::Graphic* part : std::initializer_list<platform::Graphic*>{main, outline, label})
        part->setEnabled(false);
    for (platform::Image* part : {shadow, star}) {
        part->gameObject()->SetActive(false);
        letter->Decorations.emplace_back(part->gameObject());
    }
}

} // namespace

const std::vector<std::string>& StoneTemplates::family1() {
    static const std::vector<std::string> paths = {"Gameplay/Letters/LetterPrefab_1"};
    return paths;
}

const std::vector<std::string>& StoneTemplates::family2() {
    static const std::vector<std::string> paths = {"Gameplay/Letters/LetterPrefab_2"};
    return paths;
}

void StoneTemplates::registerAll() {
    // Family 1: pebbles with dark brown letters; family 2: bubbles with deep blue letters.
    const Look pebble{"Sprites/Stones/LetterPrefab_1",
                      Color::rgb255(74, 46, 28),
                      Color::rgb255(120, 40, 0),
                      Color::rgb255(255, 248, 235),
                      Color::white(),
                      6};
    const Look bubble{"Sprites/Stones/LetterPrefab_2",
                      Color::rgb255(20, 52, 110),
                      Color::rgb255(0, 30, 80),
                      Color::rgb255(235, 248, 255),
                      Color::white(),
                      0};
    platform::Resources::registerTemplate(
        family1()[0], [pebble](GameObject& root) { buildStone<LetterController>(root, pebble); });
    platform::Resources::registerTemplate(
        family2()[0], [bubble](GameObject& root) { buildStone<LetterController>(root, bubble); });

    platform::Resources::registerTemplate(
        kBooster, [pebble](GameObject& root) { buildStone<BoosterController>(root, pebble); });
}
