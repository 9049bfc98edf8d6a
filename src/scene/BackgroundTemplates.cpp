#include "scene/BackgroundTemplates.h"

#include "ambient/AmbientPieces.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"
#include "shared/SceneNames.h"

#include <iterator>
#include <string>

namespace {
// The main camera shows 10 world units of height; the pictures are 1280x800, so 80 pixels a unit.
constexpr float kPixelsPerUnit = 80;
// Every picture has its launcher hole at the bottom centre, about 290 pixels below the middle.
constexpr float kLauncherY = -290 / kPixelsPerUnit;
// The clouds go over the picture and under the play canvas; the finger trail over the stones and the
// monster, under the full screens that hide a level.
constexpr int kCloudsOrder = -9, kTrailOrder = 5;

struct Cloud {
    bool big;
    platform::Vec2 at;
    float width;
};
struct Sky {
    std::vector<Cloud> clouds;
    platform::Color tint;
};
// A couple of clouds in the gaps of each picture's own sky, clear of its sun, its painted clouds and
// the bar at the top; the dusk's take its pink.
const Sky& skyOf(size_t background) {
    static const Sky skies[] = {
        {{{true, {40, 210}, 190}, {false, {535, 110}, 130}}, platform::Color::white()},
        {{{true, {490, 200}, 200}, {false, {50, 290}, 130}}, platform::Color::white()},
        {{{true, {120, 230}, 200}, {false, {510, 200}, 140}}, platform::Color::rgb255(240, 214, 232)},
    };
    return skies[background % std::size(skies)];
}

// Over the picture, in canvas units: the clouds of its sky, and the finger trail.
void addAmbient(platform::GameObject& root, size_t background) {
    platform::GameObject* clouds = root.createChild("Clouds");
    clouds->AddComponent<platform::Canvas>()->sortingOrder = kCloudsOrder;
    const Sky& sky = skyOf(background);
    int n = 0;
    for (const Cloud& c : sky.clouds)
        AmbientPieces::cloud(*clouds, "Cloud " + std::to_string(++n), c.big, c.at, c.width)
            ->GetComponent<platform::Image>()
            ->color = sky.tint;
    AmbientPieces::fingerTrail(root, kTrailOrder);
}
} // namespace

const std::vector<std::string>& BackgroundTemplates::names() {
    static const std::vector<std::string> all = {"Meadow", "Beach", "DuskGarden"};
    return all;
}

void BackgroundTemplates::registerAll() {
    AmbientPieces::registerTemplates();
    static const char* const sprites[] = {"Sprites/Backgrounds/bg_meadow", "Sprites/Backgrounds/bg_beach",
                                          "Sprites/Backgrounds/bg_dusk_garden"};
    for (size_t i = 0; i < names().size(); ++i) {
        std::string sprite = sprites[i];
        platform::Resources::registerTemplate(
            "Gameplay/Background/" + names()[i], [sprite, i](platform::GameObject& root) {
                auto* picture = root.AddComponent<platform::SpriteRenderer>();
                picture->sprite = sprite;
                picture->size = {1280 / kPixelsPerUnit, 800 / kPixelsPerUnit};
                picture->sortingOrder = -10;
                root.createChild(scene_names::kLauncher)->transform.localPosition = {0, kLauncherY, 0};
                addAmbient(root, i);
            });
    }
    // Behind the parents' report; never drawn for a level, so not among the names above.
    platform::Resources::registerTemplate("Gameplay/Background/BG_Splash", [](platform::GameObject& root) {
        auto* picture = root.AddComponent<platform::SpriteRenderer>();
        picture->sprite = "Sprites/Backgrounds/bg_splash";
        picture->size = {1280 / kPixelsPerUnit, 800 / kPixelsPerUnit};
        picture->sortingOrder = -10;
    });
}
