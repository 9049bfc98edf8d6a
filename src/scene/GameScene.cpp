#include "scene/GameScene.h"

#include "game/GameContext.h"
#include "levelplay/GameplayController.h"
#include "monsters/Monster.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "progress/UserInfo.h"
#include "progress/UsersController.h"
#include "scene/MapPanelScene.h"
#include "scene/PopupScenes.h"
#include "scene/SceneWidgets.h"
#include "scene/ScreenScenes.h"
#include "screens/UIConfirmationPopup.h"
#include "screens/UIController.h"

GamePanelScene::Parts GameScene::build(platform::Scene& scene, GameContext& game) {
    // A level that names a monster awards that asset, the same shared one the collection and the
    // figures hold; set before the level play controller starts reading the levels.
    game.loadMonsterAsset = [](const std::string& path) { return platform::Resources::load<Monster>(path); };
    // Progress is read before the panel wakes: the level play controller asks it for the last level.
    platform::GameObject* progress = scene.createObject("UserInfo");
    auto* userInfo = progress->AddComponent<UserInfo>();
    if (auto larva = platform::Resources::load<Monster>(kStartMonster))
        userInfo->StartMonsters.push_back(larva);
    auto* users = progress->AddComponent<UsersController>();
    for (int id = 0; id < UsersController::kProfileCount; ++id)
        users->ProfileSprites.push_back("Sprites/Profiles/profile_" + std::to_string(id));

    GamePanelScene::Parts parts = GamePanelScene::build(scene, true);
    platform::GameObject& canvas = *parts.canvas;
    UIController& flow = *parts.flow;
    // Drawn in this order: the screens, then the popups over them, then the cover over everything.
    flow.SplashPanel = ScreenScenes::splash(canvas, flow);
    flow.MapPanel = MapPanelScene::build(canvas, parts.game->NumOfLevels);
    flow.MonsterSelectionPanel = ScreenScenes::monsterSelection(canvas);
    flow.DiscoverNewFriendsPanel = ScreenScenes::discover(canvas);
    flow.MiniGamePopup = ScreenScenes::miniGames(canvas);
    flow.ParentsReportPanel = ScreenScenes::parentsReport(canvas);
    flow.ParentsSettingsPanel = ScreenScenes::parentsSettings(canvas);
    flow.VoiceRecordingsPanel = ScreenScenes::voiceRecordings(canvas);
    flow.SelectProfilePopup = ScreenScenes::profiles(canvas);
    flow.SettingsPopup = PopupScenes::settings(canvas);
    flow.PausePopup = PopupScenes::pause(canvas);
    flow.MonsterStatusPopup = PopupScenes::monsterStatus(canvas);
    flow.LevelEndPopup = PopupScenes::levelEnd(canvas);
    flow.ConfirmationPopup = PopupScenes::confirmation(canvas);
    flow.ParentsGatePopup = PopupScenes::parentsGate(canvas);
    flow.ScreenTransitionEffect = ScreenScenes::transition(canvas);
    parts.controllers->SetActive(true);
    // Waking, the flow switched off every screen on the canvas, the cover's frame with them; the
    // cover itself stays off until a screen changes.
    if (platform::GameObject* frame = flow.ScreenTransitionEffect->parent()) frame->SetActive(true);
    return parts;
}
