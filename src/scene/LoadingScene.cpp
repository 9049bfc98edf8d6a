/*
 * Puts up a separate canvas with one label and a loader that polls the game context. The scene's
 * builder and this screen share only the sceneBuilt flag: while it is false the loader keeps
 * waiting, and once it is true the second callback destroys the canvas, taking label and loader
 * with it.
 */
#include "scene/LoadingScene.h"

#include "game/GameContext.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "services/SceneLoader.h"

void LoadingScene::show(platform::Engine& engine, GameContext& game) {
    // Cleared before the loader exists, since a flag left true by an earlier build would end the
    // wait at once.
    game.sceneBuilt = false;
    platform::Scene& scene = engine.scene();
    // Not named "Canvas": the game's screen flow switches off that canvas' children when it wakes.
    platform::GameObject* root = scene.createObject("Loading Canvas");
    root->AddComponent<platform::Canvas>();
    platform::GameObject* text = root->createChild("Text - Loading");
    text->transform.size = {600, 120};
    auto* label = text->AddComponent<platform::Label>();
    label->fontSize = 64;
    label->color = platform::Color::rgb255(0x5a, 0x3d, 0x7a);
    auto* loader = root->AddComponent<SceneLoader>();
    loader->minimumTime = 0;
    loader->loadingText = label;
    // The finishing callback tests this reference first, so a canvas already destroyed is not
    // destroyed again.
    platform::Ref<platform::GameObject> self(root);
    // The context outlives the engine, and so this loader.
    loader->loadScene = [self, &game](const std::string&) {
        return SceneLoader::Loading{[&game] { return game.sceneBuilt; },
                                    [self] {
                                        if (self) self->scene()->Destroy(self.get());
                                    }};
    };
    engine.step(1.0f / 60.0f);
}
