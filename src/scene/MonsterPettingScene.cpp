#include "scene/MonsterPettingScene.h"

#include "minigames/MiniGameVoices.h"
#include "minigames/MonsterPettingGame.h"
#include "minigames/UIProgressMarks.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "scene/SceneWidgets.h"
#include "widgets/UIPopInOut.h"
#include "widgets/UIPopupPanel.h"

using platform::Color;
using platform::GameObject;

BaseMiniGame* MonsterPettingScene::build(GameObject& games) {
    GameObject* holder = SceneWidgets::widget(games, "MonsterPetting", {}, {1280, 800});
    // Switched off before its parts wake, as the host keeps every game until it is played.
    holder->SetActive(false);
    // Child 0, which the popup never moves: it takes every touch that misses the monster, so the
    // carousel under the game does not slide while the monster is stroked.
    SceneWidgets::widget(*holder, "Touch Area", {}, {4000, 4000})->AddComponent<platform::Image>()->color =
        Color::clear();
    // Child 1, without a picture: the popup leaves it be, and the zones keep to the monster.
    GameObject* zones = SceneWidgets::widget(*holder, "PettingZones", {}, {1280, 800});

    // The ribbon with the monster's happy face, and the petting hand on its left heart.
    platform::Image* title =
        SceneWidgets::image(*holder, "Title", "Sprites/Petting/title", {0, 300}, {560, 175});
    SceneWidgets::image(*title->gameObject(), "Hand", "Sprites/UI/minigame_title_petting", {-150, 6},
                        {110, 110});
    GameObject* row = SceneWidgets::widget(*holder, "Progress", {0, kProgressY}, {kProgressStep * 8, 70});
    row->AddComponent<UIPopInOut>();
    auto* progress = row->AddComponent<UIProgressMarks>();
    progress->step = {kProgressStep, 0};
    progress->markSize = {kProgressMarkSize, kProgressMarkSize};
    progress->marks = {{"Sprites/Petting/heart_empty", "Sprites/Petting/heart_full"}};
    holder->AddComponent<UIPopupPanel>();

    auto* game = holder->AddComponent<MonsterPettingGame>();
    game->PettingZones = zones;
    game->TitleImage = title->gameObject();
    game->Progress = progress;
    game->TitleSound = "Sounds/Voice/MiniGames/TitleMonsterPetting";
    game->VictoryFromAngry = mini_game_voices::kVictoryFromAngry;
    game->VictoryFromBored = mini_game_voices::kVictoryFromBored;
    game->VictoryFromSad = mini_game_voices::kVictoryFromSad;
    game->Cheering = kCheering;
    game->PatSound = kPat;
    game->StrokeSound = kStroke;
    game->MonsterLift = kMonsterLift;
    return game;
}
