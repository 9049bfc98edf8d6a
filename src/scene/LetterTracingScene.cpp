#include "scene/LetterTracingScene.h"

#include "minigames/LetterTracingGame.h"
#include "minigames/LetterTracingStone.h"
#include "minigames/MiniGameVoices.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "scene/SceneWidgets.h"
#include "tracing/TR_GameManager.h"
#include "tracing/TR_TracingArea.h"
#include "widgets/UIPopInOut.h"

using platform::Color;
using platform::GameObject;
using platform::Vec2;

namespace {

// The stone's face is drawn as large as a letter's box, so the letter fits it at scale 1.
constexpr float kStoneFace = 600;

// Soft colours, one per stone, so the row reads as four different letters.
const std::array<Color, LetterTracingScene::kStones> kStoneColours{
    Color::rgb255(0xff, 0xe6, 0x9a), Color::rgb255(0xc4, 0xea, 0xff), Color::rgb255(0xff, 0xd2, 0xe4),
    Color::rgb255(0xd2, 0xf4, 0xc4)};

LetterTracingStone* stone(GameObject& row, int k) {
    const Vec2 at = LetterTracingScene::idlePosition(k);
    GameObject* o = SceneWidgets::widget(row, "Stone " + std::to_string(k + 1), at, {kStoneFace, kStoneFace});
    // The stone's face is on the stone itself: its children are its letter only.
    auto* face = o->AddComponent<platform::Image>();
    face->sprite = "Sprites/Tracing/stone";
    face->color = kStoneColours[size_t(k)];
    face->raycastTarget = false;
    auto* s = o->AddComponent<LetterTracingStone>();
    s->IdlePosition = at;
    s->IdleScale = {LetterTracingScene::kIdleScale, LetterTracingScene::kIdleScale};
    s->GamePosition = LetterTracingScene::kMiddle;
    s->GameScale = {LetterTracingScene::kGameScale, LetterTracingScene::kGameScale};
    o->transform.localScale = {s->IdleScale.x, s->IdleScale.y, 1};
    return s;
}

} // namespace

const std::array<std::vector<std::string>, 5>& LetterTracingScene::letterGroups() {
    static const std::array<std::vector<std::string>, 5> groups{{
        {"ا", "ب", "ت", "ث"},
        {"ج", "ح", "خ", "د", "ذ"},
        {"ر", "ز", "س", "ش"},
        {"ص", "ض", "ط", "ظ", "ع"},
        {"غ", "ف", "ق", "ك", "ل"},
    }};
    return groups;
}

Vec2 LetterTracingScene::idlePosition(int stone) {
    // A column down the right side, first stone at the top.
    // Below the bunting and the corner button, clear of the letter's stone in the middle.
    return {550, 200 - 152 * float(stone)};
}

BaseMiniGame* LetterTracingScene::build(GameObject& games) {
    GameObject* holder = SceneWidgets::widget(games, "LetterTracing", {}, {1280, 800});
    // Switched off before its parts wake, as the host keeps every game until it is played.
    holder->SetActive(false);
    // The game takes every touch, so the carousel under it does not slide while a letter is traced.
    SceneWidgets::widget(*holder, "Touch Area", {}, {4000, 4000})->AddComponent<platform::Image>()->color =
        Color::clear();

    GameObject* row = SceneWidgets::widget(*holder, "Stones", {}, {1280, 800});
    std::vector<platform::Ref<LetterTracingStone>> stones;
    for (int k = 0; k < kStones; ++k)
        stones.emplace_back(stone(*row, k));

    GameObject* area = SceneWidgets::widget(*holder, "Tracing", kMiddle, {1280, 800});
    TR_GameManager* manager = TR_TracingArea::Build(*area);

    platform::Image* title =
        SceneWidgets::image(*holder, "Title", "Sprites/Tracing/title_tracing", {0, 300}, {560, 175});
    title->gameObject()->AddComponent<UIPopInOut>();
    title->gameObject()->SetActive(false);

    auto* game = holder->AddComponent<LetterTracingGame>();
    game->GameManager = manager;
    game->Title = title->gameObject();
    game->TitleImage = title->gameObject();
    game->TitleSound = "Sounds/Voice/MiniGames/TitleLetterTracing";
    game->VictoryFromAngry = mini_game_voices::kVictoryFromAngry;
    game->VictoryFromBored = mini_game_voices::kVictoryFromBored;
    game->VictoryFromSad = mini_game_voices::kVictoryFromSad;
    game->StartTraceingSound = kStartSound;
    game->MonsterPlace = kMonsterPlace;
    game->Stones = std::move(stones);
    const auto& groups = letterGroups();
    game->LettersGroup_1 = groups[0];
    game->LettersGroup_2 = groups[1];
    game->LettersGroup_3 = groups[2];
    game->LettersGroup_4 = groups[3];
    game->LettersGroup_5 = groups[4];
    // No developer letters: with the developer flag the queue goes on from game to game, so a developer
    // meets every letter reached in turn.
    return game;
}
