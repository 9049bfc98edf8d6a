/*
 * Fills the scene in one pass with a camera, a backdrop and canvas widgets, then leaves it to run
 * by itself. Small components compute absolute values from the global clock each frame, so the
 * bobbing stones and the countdown carry no running state. The play button's listener is the one
 * reaction to input: it holds plain pointers to the bubble, the tap counter, the sparks and the
 * sound, which therefore have to exist before it is added. The Arabic word and the pop are
 * computed at build time, not loaded.
 */
#include "scene/DemoScene.h"

#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/Tween.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteRenderer.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Joins the three letters of the demo word into their presentation forms; the real shaper is the
// content's own and knows every letter.
std::string shapeDemoWord(const std::u32string& word) {
    struct Forms {
        char32_t letter, isolated, initial, medial, final;
    };
    // A zero initial form marks a letter that cannot join the one after it. The joining test below
    // relies on that, so a new row must keep the zeros for such letters.
    static const Forms kForms[] = {
        {U'\u0642', U'\uFED5', U'\uFED7', U'\uFED8', U'\uFED6'}, // qaf
        {U'\u0637', U'\uFEC1', U'\uFEC3', U'\uFEC4', U'\uFEC2'}, // tah
        {U'\u0629', U'\uFE93', 0, 0, U'\uFE94'},                 // teh marbuta never joins the next letter
    };
    // Gives null for a letter outside the table. Such a letter is written out unchanged and also
    // breaks the join on both of its sides.
    auto forms = [](char32_t c) -> const Forms* {
        for (auto& f : kForms)
            if (f.letter == c) return &f;
        return nullptr;
    };
    std::string out;
    for (size_t i = 0; i < word.size(); ++i) {
        const Forms* f = forms(word[i]);
        char32_t c = word[i];
        if (f) {
            const Forms* prev = i > 0 ? forms(word[i - 1]) : nullptr;
            // A join needs both sides: the earlier letter must have an initial form and this one
            // must be in the table. For the demo word, qaf has only a next letter and becomes
            // U+FED7, tah has both and becomes U+FEC4, and teh marbuta can only end the join and
            // becomes U+FE94.
            bool joinPrev = prev && prev->initial;
            bool joinNext = f->initial && i + 1 < word.size() && forms(word[i + 1]);
            c = joinPrev ? (joinNext ? f->medial : f->final) : (joinNext ? f->initial : f->isolated);
        }
        // UTF-8 of one code point of the Basic Multilingual Plane.
        if (c < 0x80)
            out += char(c);
        else if (c < 0x800)
            out += {char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F))};
        else
            out += {char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))};
    }
    return out;
}

// Gentle bobbing of a stone; a stand-in for the tweens of the animation library.
struct DemoBob : Component {
    // Offset in radians added to both sines, so that neighbouring stones do not move in step.
    float phase = 0;
    Vec3 home{};
    void Start() override { home = transform().localPosition; }
    // Sets angle and scale outright instead of adding to them, so nothing drifts at an uneven
    // frame rate. The angle swings 4 either way and the scale runs from 0.97 to 1.03, at different
    // rates, so the two motions keep sliding against each other.
    void Update() override {
        transform().localEulerAngles.z = 4 * std::sin(Time::time() * 1.7f + phase);
        transform().localScale = Vec3::one() * (1 + 0.03f * std::sin(Time::time() * 2.3f + phase));
    }
};

// A short "pop" made on the spot, so the demo needs no sound file.
std::shared_ptr<AudioClip> popSound() {
    constexpr int rate = 22050;
    // An eighth of a second: 22050 / 8 gives 2756 mono samples.
    std::vector<int16_t> samples(rate / 8);
    for (size_t i = 0; i < samples.size(); ++i) {
        float t = float(i) / rate, fade = 1 - float(i) / float(samples.size());
        // The squared fade reaches almost zero at the last sample, so the sound ends without a
        // click. The peak of 9000 stays well inside the 16-bit range. Because the factor of t
        // itself grows with t, the pitch climbs at twice the written rate, from 520 Hz to about
        // 745 Hz.
        samples[i] = int16_t(9000 * fade * fade * std::sin(2 * kPi * (520 + 900 * t) * t));
    }
    return AudioClip::fromSamples("pop", std::move(samples), 1, rate);
}

// The countdown ring and bar run down over ten seconds, then start again.
struct DemoCountdown : Component {
    Image* ring = nullptr;
    Slider* bar = nullptr;
    void Update() override {
        // Runs from 1 down to just above 0 and jumps back to 1. At 2.5 seconds it is 0.75, which
        // fills three quarters of the ring and sets the bar to 75, so the bar needs a maximum of
        // 100.
        float left = 1 - std::fmod(Time::time(), 10.f) / 10;
        if (ring) ring->fillAmount = left;
        if (bar) bar->setValue(left * 100);
    }
};

GameObject* image(GameObject* parent, const char* name, const char* sprite, Vec2 at, Vec2 size,
                  Color color = Color::white()) {
    GameObject* o = parent->createChild(name);
    o->transform.localPosition = at;
    o->transform.size = size;
    auto* img = o->AddComponent<Image>();
    img->sprite = sprite;
    img->color = color;
    return o;
}

Label* label(GameObject* parent, const std::string& text, int size, Color color, Vec2 at = {},
             Vec2 box = {}) {
    GameObject* o = parent->createChild("Text");
    o->transform.localPosition = at;
    // Without a box the text takes its parent's size, so the parent must be sized before this
    // call.
    o->transform.size = box.x > 0 ? box : parent->transform.size;
    auto* l = o->AddComponent<Label>();
    l->text = text;
    l->fontSize = size;
    l->color = color;
    // Text lies over the play button, so it must let taps through.
    l->raycastTarget = false;
    return l;
}

} // namespace

void DemoScene::build(Scene& scene) {
    GameObject* eye = scene.createObject("Main Camera");
    eye->tag = "MainCamera";
    eye->transform.localPosition = {0, 0, -10};
    eye->AddComponent<Camera>()->backgroundColor = Color::rgb255(0xbf, 0xe6, 0xf2);

    auto* hills = scene.createObject("Background")->AddComponent<SpriteRenderer>();
    hills->sprite = "Sprites/Demo/hills";
    hills->size = {16, 10};

    GameObject* canvas = scene.createObject("Canvas");
    canvas->AddComponent<Canvas>();
    const Color ink = Color::rgb255(0x5a, 0x46, 0x7a);

    Label* title = label(canvas, "Alifba", 64, ink, {0, 330}, {600, 100});
    title->outline = true;
    title->outlineColor = Color::white();
    title->outlineWidth = 4;

    GameObject* bubble = image(canvas, "Bubble", "Sprites/Demo/bubble", {-300, 110}, {420, 300});
    label(bubble, "<size=100>" + shapeDemoWord(U"\u0642\u0637\u0629") + "</size>\n<color=#E8793A>cat</color>",
          44, ink, {0, 22}, {400, 236});

    GameObject* stones = canvas->createChild("Stones");
    stones->transform.localPosition = {300, 110};
    stones->transform.size = {480, 320};
    auto* grid = stones->AddComponent<GridLayoutGroup>();
    // Three columns take 3 * 140 + 2 * 20 = 460 of the 480 width and two rows take 300 of the 320
    // height. A fourth column would need 620, so the six stones settle in two rows of three.
    grid->cellSize = {140, 140};
    grid->spacing = {20, 20};
    grid->childAlignment = GridLayoutGroup::Alignment::MiddleCenter;
    const char* letters[] = {"\u0627", "\u0628", "\u062A", "\u062B", "\u062C", "\u062D"};
    const Color tints[] = {Color::rgb255(255, 226, 226), Color::rgb255(226, 240, 255),
                           Color::rgb255(230, 250, 226), Color::rgb255(255, 244, 214),
                           Color::rgb255(240, 228, 255), Color::rgb255(214, 248, 244)};
    for (int i = 0; i < 6; ++i) {
        // The grid decides the position, but the size is still given here because the letter's
        // label copies it.
        GameObject* stone = image(stones, "Stone", "Sprites/Demo/stone", {}, {140, 140}, tints[i]);
        stone->AddComponent<DemoBob>()->phase = float(i) * 1.3f;
        label(stone, letters[i], 80, ink);
    }

    GameObject* ring = image(canvas, "Timer", "Sprites/Demo/ring", {-560, 320}, {100, 100});
    auto* ringImage = ring->GetComponent<Image>();
    // The fill amount written by the countdown shows only on an image of the filled type.
    ringImage->type = Image::Type::Filled;
    ringImage->fillOrigin = 2;

    GameObject* bar = image(canvas, "Countdown", "Sprites/Demo/bar", {0, -150}, {520, 36},
                            Color::rgb255(255, 255, 255, 200));
    GameObject* fillArea = bar->createChild("Fill Area");
    fillArea->transform.size = {520, 36};
    GameObject* fill =
        image(fillArea, "Fill", "Sprites/Demo/bar", {}, {520, 36}, Color::rgb255(121, 189, 154));
    auto* slider = bar->AddComponent<Slider>();
    slider->maxValue = 100;
    slider->fillRect = fill;
    slider->interactable = false;

    auto* countdown = canvas->AddComponent<DemoCountdown>();
    countdown->ring = ringImage;
    countdown->bar = slider;

    GameObject* play = image(canvas, "Play", "Sprites/Demo/button", {0, -270}, {300, 110});
    label(play, "Play", 52, Color::white(), {0, 4});
    Label* taps = label(canvas, "", 36, ink, {0, -360}, {600, 60});

    GameObject* burst = canvas->createChild("Sparks");
    burst->transform.localPosition = {0, -270};
    auto* sparks = burst->AddComponent<ParticleSystem>();
    // No automatic start and a zero rate: sparks come only from the Emit() call in the button's
    // listener.
    sparks->playOnAwake = false;
    sparks->emissionRate = 0;
    sparks->startLifetime = {0.6f, 1.0f};
    sparks->startSpeed = {220, 480};
    sparks->startSize = {18, 28};
    sparks->startRotation = {0, 360};
    sparks->gravity = {0, -600};
    sparks->endSizeFactor = 0.3f;
    sparks->fadeOut = true;
    sparks->sprite = "Sprites/Demo/spark";
    sparks->startColor = {Color::rgb255(255, 211, 110), Color::rgb255(155, 135, 212)};

    auto* pop = play->AddComponent<AudioSource>();
    pop->clip = popSound();
    auto* button = play->AddComponent<Button>();
    // The count lives inside the listener, hence the mutable lambda, and starts again from 0 with
    // each build.
    button->onClick.AddListener([bubble, taps, sparks, pop, count = 0]() mutable {
        ++count;
        Log::info("Demo: play pressed");
        taps->text = "<color=#E8793A>" + std::to_string(count) + "</color> \u2605";
        // The bubble jumps: up in size quickly, then back with a little overshoot.
        Tween::cancel(bubble);
        // A tap in the middle of a jump would otherwise start from a half-grown bubble. The old
        // tween is cancelled first so that it cannot overwrite this reset.
        bubble->transform.localScale = Vec3::one();
        Tween::scale(
            *bubble, {1.15f, 1.15f, 1}, 0.12f,
            {Ease::OutQuad, 0, [bubble] { Tween::scale(*bubble, Vec3::one(), 0.35f, {Ease::OutBack}); }});
        sparks->Emit(30);
        pop->Play();
    });
}
