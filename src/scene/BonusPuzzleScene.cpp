/*
 * Supplies the builders that furnish an empty root object for the bonus puzzle, its stones, a
 * stone's sparkle and the chest popup. registerAll files each builder under a path, and the pieces
 * find each other by those paths rather than by pointer: the puzzle is handed the stone's path,
 * and each stone the sparkle's. Within a builder the children are made first to last in drawing
 * order, and the finished parts are then wired into the component that runs them.
 */
#include "scene/BonusPuzzleScene.h"

#include "bonus/BonusPuzzle.h"
#include "bonus/BonusPuzzleStone.h"
#include "bonus/TreasureChest.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "scene/MusicTracks.h"
#include "scene/SceneWidgets.h"
#include "widgets/UIPopInOut.h"

using platform::Color;
using platform::GameObject;
using platform::Vec2;

namespace {

// The puzzle's chest is 360 high around y -225, so it reaches from -405 to -45, its foot just past
// the bottom edge of an 800 high screen (-400). A stone of side 140 starting at y -150 covers -220
// to -80, within that span; move the chest and kStoneStart must move with it.
constexpr Vec2 kChestAt{0, -225};
constexpr Vec2 kChestSize{440, 360};
// Stones start inside the chest and rise out of its open lid.
constexpr Vec2 kStoneStart{0, -150};

// Sets just the star picture, the fade and the gold to white colours. Rate, speed, size and
// lifetime are left to the caller, since the puzzle wants a steady glow and the popup a single
// burst.
platform::ParticleSystem* sparkles(GameObject& parent, const std::string& name, Vec2 at) {
    GameObject* o = SceneWidgets::widget(parent, name, at, {10, 10});
    auto* p = o->AddComponent<platform::ParticleSystem>();
    p->sprite = "Sprites/Particles/particle_star";
    p->fadeOut = true;
    p->startColor = {Color::rgb255(255, 226, 110), Color::white()};
    return p;
}

// A dimmed playground, so the chest and its stones stand out; it also takes every stray tap.
void dim(GameObject& root) {
    // Far larger than the 1280x800 layout, so that no bright edge shows on a wider or taller
    // screen. Callers run this before making other children, or the dimming would lie over them.
    auto* back = SceneWidgets::widget(root, "Background", {}, {4000, 4000})->AddComponent<platform::Image>();
    back->color = {0.1f, 0.05f, 0.2f, 0.6f};
}

void buildStone(GameObject& root) {
    root.transform.localPosition = {kStoneStart.x, kStoneStart.y, 0};
    root.transform.size = {BonusPuzzleScene::kStoneSize, BonusPuzzleScene::kStoneSize};
    root.AddComponent<platform::CanvasGroup>();
    auto* face = root.AddComponent<platform::Image>();
    // Drawn anew whenever a stone is built. The draw counts from 0 and the pictures from 1, so
    // colour 0 shows bonus_stone_1 and colour 2 shows bonus_stone_3.
    const int colour = platform::Random::Range(0, BonusPuzzleScene::kStoneColours);
    face->sprite = "Sprites/Bonus/bonus_stone_" + std::to_string(colour + 1);
    face->preserveAspect = true;
    auto* stone = root.AddComponent<BonusPuzzleStone>();
    stone->image = face;
    stone->Speed = BonusPuzzleScene::kStoneSpeed;
    stone->HideParticles = BonusPuzzleScene::kSparkle;
}

// Made at scale 31 under the stone, so its own units are small.
void buildSparkle(GameObject& root) {
    auto* p = root.AddComponent<platform::ParticleSystem>();
    p->sprite = "Sprites/Particles/particle_star";
    p->loop = false;
    p->duration = 0.3f;
    p->emissionRate = 0;
    p->bursts = {{0, 14}};
    // At scale 31 a speed of 4 to 9 becomes 124 to 279, and the sizes below become 15.5 to 31.
    p->startSpeed = {4, 9};
    p->startSize = {0.5f, 1.0f};
    p->startLifetime = {0.25f, 0.5f};
    p->startColor = {Color::rgb255(255, 236, 140), Color::white()};
    p->fadeOut = true;
}

void buildPuzzle(GameObject& root) {
    root.transform.size = {1280, 800};
    // Over the monster, which stands over the game panel.
    SceneWidgets::layer(root, SceneWidgets::kPopupLayer);
    root.AddComponent<platform::CanvasGroup>();
    dim(root);
    auto* ribbon = SceneWidgets::image(root, "Title", "Sprites/Bonus/bonus_title", {0, 300}, {620, 200});
    ribbon->gameObject()->AddComponent<UIPopInOut>();
    // Made before the chest pictures, so stones put in this holder are drawn behind the chest
    // until they rise clear of it.
    GameObject* holder = SceneWidgets::widget(root, "Stones", {}, {1280, 800});
    auto* glow = sparkles(root, "OpenParticles", kChestAt + Vec2{0, 150});
    glow->emissionRate = 30;
    glow->emitRadius = 120;
    glow->startSpeed = {60, 160};
    glow->startSize = {14, 30};
    glow->startLifetime = {0.6f, 1.2f};
    // Positive y is up, so this pull lifts the sparkles out of the chest.
    glow->gravity = {0, 80};
    auto* closed =
        SceneWidgets::image(root, "Chest - Closed", "Sprites/Bonus/chest_closed", kChestAt, kChestSize);
    auto* open = SceneWidgets::image(root, "Chest - Open", "Sprites/Bonus/chest_open", kChestAt, kChestSize);

    auto* puzzle = root.AddComponent<BonusPuzzle>();
    puzzle->StonesHolder = holder;
    puzzle->Stone = BonusPuzzleScene::kStone;
    puzzle->CloseBox = closed->gameObject();
    puzzle->OpenBox = open->gameObject();
    puzzle->OpenParticale = glow->gameObject();
    puzzle->title = ribbon->gameObject();
    puzzle->titleSound = BonusPuzzleScene::kChestOpenSound;
    puzzle->backSound = music_tracks::kBonusPuzzle;
    puzzle->stoneSound = BonusPuzzleScene::kStoneTapSound;
}

void buildChest(GameObject& root) {
    root.transform.size = {1280, 800};
    SceneWidgets::layer(root, SceneWidgets::kPopupLayer);
    root.AddComponent<platform::CanvasGroup>();
    dim(root);
    auto* chest = root.AddComponent<TreasureChest>();
    auto* burst = sparkles(root, "OpenParticles", {0, 40});
    burst->loop = false;
    burst->emissionRate = 0;
    burst->bursts = {{0, 40}};
    burst->startSpeed = {200, 500};
    burst->startSize = {16, 34};
    burst->startLifetime = {0.6f, 1.1f};
    auto* closed =
        SceneWidgets::image(root, "Chest - Closed", "Sprites/Bonus/chest_closed", {0, -40}, kChestSize);
    auto* open = SceneWidgets::image(root, "Chest - Open", "Sprites/Bonus/chest_open", {0, -40}, kChestSize);
    // The whole chest is the button: one tap anywhere on it opens it.
    GameObject* tap = SceneWidgets::widget(root, "Button - Chest", {0, -40}, kChestSize);
    tap->AddComponent<platform::Image>()->color = Color::clear();
    // The listener keeps a plain pointer. That holds while the TreasureChest stays on the root,
    // the button's parent; removing that component alone would leave the pointer dangling.
    tap->AddComponent<platform::Button>()->onClick.AddListener([chest] { chest->onClick(); });
    chest->BoxClose = closed->gameObject();
    chest->BoxOpen = open->gameObject();
    chest->ParticlesOpen = burst->gameObject();
    chest->SoundOpenSFX = BonusPuzzleScene::kChestOpenSound;
    chest->SoundSucsessSFX = BonusPuzzleScene::kChestOpenSound;
    chest->SoundSucsess = BonusPuzzleScene::kScoreSound;
    chest->SoundClick = BonusPuzzleScene::kStoneTapSound;
}

} // namespace

void BonusPuzzleScene::registerAll() {
    platform::Resources::registerTemplate(kPuzzle, buildPuzzle);
    platform::Resources::registerTemplate(kStone, buildStone);
    platform::Resources::registerTemplate(kSparkle, buildSparkle);
    platform::Resources::registerTemplate(kChest, buildChest);
}
