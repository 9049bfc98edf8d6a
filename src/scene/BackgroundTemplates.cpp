#include "scene/BackgroundTemplates.h"

#include "platform/Resources.h"
#include "platform/ui/SpriteRenderer.h"
#include "shell/SceneNames.h"

namespace {
// The main camera shows 10 world units of height; the pictures are 1280x800, so 80 pixels a unit.
constexpr float kPixelsPerUnit = 80;
// Every picture has its launcher hole at the bottom centre, about 290 pixels below the middle.
constexpr float kLauncherY = -290 / kPixelsPerUnit;
} // namespace

const std::vector<std::string>& BackgroundTemplates::names() {
    static const std::vector<std::string> all = {"Meadow", "Beach", "DuskGarden"};
    return all;
}

void BackgroundTemplates::registerAll() {
    static const char* sprites[] = {"Sprites/Backgrounds/bg_meadow", "Sprites/Backgrounds/bg_beach",
                                    "Sprites/Backgrounds/bg_dusk_garden"};
    for (size_t i = 0; i < names().size(); ++i) {
        std::string sprite = sprites[i];
        platform::Resources::registerTemplate(
            "Gameplay/Background/" + names()[i], [sprite](platform::GameObject& root) {
                auto* picture = root.AddComponent<platform::SpriteRenderer>();
                picture->sprite = sprite;
                picture->size = {1280 / kPixelsPerUnit, 800 / kPixelsPerUnit};
                picture->sortingOrder = -10;
                root.createChild(scene_names::kLauncher)->transform.localPosition = {0, kLauncherY, 0};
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
