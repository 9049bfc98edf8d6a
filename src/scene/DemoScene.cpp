#include "scene/DemoScene.h"

#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteRenderer.h"

#include <cmath>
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
    static const Forms kForms[] = {
        {U'\u0642', U'\uFED5', U'\uFED7', U'\uFED8', U'\uFED6'}, // qaf
        {U'\u0637', U'\uFEC1', U'\uFEC3', U'\uFEC4', U'\uFEC2'}, // tah
        {U'\u0629', U'\uFE93', 0, 0, U'\uFE94'},                 // teh marbuta never joins the next letter
    };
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
    float phase = 0;
    Vec3 home{};
    void Start() override { home = transform().localPosition; }
    void Update() override {
        transform().localEulerAngles.z = 4 * std::sin(Time::time() * 1.7f + phase);
        transform().localScale = Vec3::one() * (1 + 0.03f * std::sin(Time::time() * 2.3f + phase));
    }
};

// A jump of the bubble, started by the button.
struct DemoJump : Component {
    float t = 1;
    void Update() override {
        t = std::min(1.f, t + Time::deltaTime() * 2.5f);
        float s = 1 + 0.18f * std::sin(t * kPi) * (1 - t);
        transform().localScale = {s, s, 1};
    }
};

// A burst of sparks that fly out and fade; the particle system will take this over.
struct DemoSparks : Component {
    struct Spark {
        GameObject* object;
        Vec2 velocity;
        float life;
    };
    std::vector<Spark> sparks;
    void burst(Vec2 at) {
        static const Color kColors[] = {Color::rgb255(255, 211, 110), Color::rgb255(244, 147, 110),
                                        Color::rgb255(121, 189, 154), Color::rgb255(155, 135, 212)};
        for (int i = 0; i < 24; ++i) {
            GameObject* o = gameObject()->createChild("spark");
            o->transform.localPosition = at;
            o->transform.size = {22, 22};
            auto* img = o->AddComponent<Image>();
            img->sprite = "Sprites/Demo/spark";
            img->color = kColors[i % 4];
            img->raycastTarget = false;
            float angle = Random::Range(0.f, 2 * kPi), speed = Random::Range(200.f, 480.f);
            sparks.push_back({o, {std::cos(angle) * speed, std::sin(angle) * speed}, 1});
        }
    }
    void Update() override {
        float dt = Time::deltaTime();
        for (auto it = sparks.begin(); it != sparks.end();) {
            it->life -= dt * 1.2f;
            if (it->life <= 0) {
                scene()->Destroy(it->object);
                it = sparks.erase(it);
                continue;
            }
            it->velocity.y -= 600 * dt;
            it->object->transform.localPosition += Vec3(it->velocity * dt);
            it->object->GetComponent<Image>()->color.a = it->life;
            ++it;
        }
    }
};

// The countdown ring and bar run down over ten seconds, then start again.
struct DemoCountdown : Component {
    Image* ring = nullptr;
    Slider* bar = nullptr;
    void Update() override {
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
    o->transform.size = box.x > 0 ? box : parent->transform.size;
    auto* l = o->AddComponent<Label>();
    l->text = text;
    l->fontSize = size;
    l->color = color;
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
    bubble->AddComponent<DemoJump>();
    label(bubble, "<size=100>" + shapeDemoWord(U"\u0642\u0637\u0629") + "</size>\n<color=#E8793A>cat</color>",
          44, ink, {0, 22}, {400, 236});

    GameObject* stones = canvas->createChild("Stones");
    stones->transform.localPosition = {300, 110};
    stones->transform.size = {480, 320};
    auto* grid = stones->AddComponent<GridLayoutGroup>();
    grid->cellSize = {140, 140};
    grid->spacing = {20, 20};
    grid->childAlignment = GridLayoutGroup::Alignment::MiddleCenter;
    const char* letters[] = {"\u0627", "\u0628", "\u062A", "\u062B", "\u062C", "\u062D"};
    const Color tints[] = {Color::rgb255(255, 226, 226), Color::rgb255(226, 240, 255),
                           Color::rgb255(230, 250, 226), Color::rgb255(255, 244, 214),
                           Color::rgb255(240, 228, 255), Color::rgb255(214, 248, 244)};
    for (int i = 0; i < 6; ++i) {
        GameObject* stone = image(stones, "Stone", "Sprites/Demo/stone", {}, {140, 140}, tints[i]);
        stone->AddComponent<DemoBob>()->phase = float(i) * 1.3f;
        label(stone, letters[i], 80, ink);
    }

    GameObject* ring = image(canvas, "Timer", "Sprites/Demo/ring", {-560, 320}, {100, 100});
    auto* ringImage = ring->GetComponent<Image>();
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
    auto* sparks = canvas->AddComponent<DemoSparks>();
    auto* button = play->AddComponent<Button>();
    button->onClick.AddListener([bubble, taps, sparks, count = 0]() mutable {
        ++count;
        Log::info("Demo: play pressed");
        taps->text = "<color=#E8793A>" + std::to_string(count) + "</color> \u2605";
        if (auto* jump = bubble->GetComponent<DemoJump>()) jump->t = 0;
        sparks->burst({0, -270});
    });
}
