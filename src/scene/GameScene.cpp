#include "scene/GameScene.h"

#include "monsters/Monster.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "progress/UserInfo.h"

GamePanelScene::Parts GameScene::build(platform::Scene& scene) {
    // Progress is read before the panel wakes: the level play controller asks it for the last level.
    auto* userInfo = scene.createObject("UserInfo")->AddComponent<UserInfo>();
    if (auto larva = platform::Resources::load<Monster>(kStartMonster))
        userInfo->StartMonsters.push_back(larva);
    return GamePanelScene::build(scene);
}
