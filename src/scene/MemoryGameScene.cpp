/*
 * Assembles the memory game as a switched-off subtree and returns its game component. The build
 * lays down the touch area, the title, the table of cards and two particle bursts, in that order,
 * then adds the popup panel and the game, and hands the game references to those parts along with
 * its sounds, covers and groups of couples. One helper makes a card and another a burst, while the
 * card positions come from a pure function of the place number. No round is played here: turning
 * and matching cards is left to the components.
 */
#include "scene/MemoryGameScene.h"

#include "minigames/MemoryGame.h"
#include "minigames/MemoryGameCard.h"
#include "minigames/MemoryGameCouple.h"
#include "minigames/MiniGameVoices.h"
#include "platform/GameObject.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scene/SceneWidgets.h"
#include "widgets/UIPopupPanel.h"

using platform::Color;
using platform::GameObject;
using platform::Vec2;

namespace {

constexpr const char* kSprites = "Sprites/MemoryGame/";
// The card's drawing is 220 x 260; its picture box is 184 wide, centred.
constexpr float kDrawingScale = MemoryGameScene::kCardSize.x / 220;
// Both factors follow the card's width: a card 110 wide would give a scale of 0.5 and a picture
// side of 92.
constexpr float kPictureSide = 184 * kDrawingScale;
constexpr Vec2 kShadowOffset{7, -7};

std::string sprite(const std::string& name) {
    return kSprites + name;
}

// Makes a one-shot emitter: with no steady rate and no looping, all `count` particles leave at
// time 0 and live 0.4 to 0.8 seconds. The object is left inactive, so nothing is thrown until it
// is switched on.
platform::ParticleSystem* burst(GameObject& parent, const std::string& name, const char* particle, int count,
                                Color tint) {
    GameObject* o = parent.createChild(name);
    auto* p = o->AddComponent<platform::ParticleSystem>();
    p->duration = 0.8f;
    p->loop = false;
    p->emissionRate = 0;
    p->bursts = {{0, count}};
    p->startSpeed = {120, 280};
    p->startSize = {14, 30};
    p->startRotation = {0, 360};
    p->startLifetime = {0.4f, 0.8f};
    p->startColor = {tint, Color::white()};
    p->emitRadius = 70;
    p->fadeOut = true;
    p->sprite = particle;
    o->SetActive(false);
    return p;
}

// Builds one card in two layers. The outer object stays put, takes the touch and carries the card
// component, while Body holds everything that is drawn: shadow, cover and picture side. `place`
// counts from 0, but the object's name counts from 1.
MemoryGameCard* card(GameObject& table, int place) {
    const Vec2 size = MemoryGameScene::kCardSize;
    GameObject* o = SceneWidgets::widget(table, "Card " + std::to_string(place + 1),
                                         MemoryGameScene::cardPosition(place), size);
    // The whole card takes the touch, however narrow it is while it turns.
    o->AddComponent<platform::Image>()->color = Color::clear();
    auto* c = o->AddComponent<MemoryGameCard>();

    GameObject* body = SceneWidgets::widget(*o, "Body", {}, size);
    c->Body = body;
    c->Shadow =
        SceneWidgets::image(*body, "Shadow", sprite("card_shadow"), kShadowOffset, size)->gameObject();
    // The same picture comes first in the CardTopSprites list that the build gives the game.
    c->Top = SceneWidgets::image(*body, "Top", sprite("card_cover_1"), {}, size)->gameObject();

    // The picture side faces away from the cover: mirrored on the body, it reads right when face up.
    platform::Image* face = SceneWidgets::image(*body, "Back", sprite("card_face"), {}, size);
    GameObject* back = face->gameObject();
    back->transform.localScale.x = -1;
    c->Back = back;
    // Picture and letter are children of the mirrored side, so they take its mirroring and need
    // none of their own.
    c->Picture = SceneWidgets::image(*back, "Picture", "", {}, {kPictureSide, kPictureSide})->gameObject();
    // The offset and the box scale with the card but the font size of 112 does not, so a new card
    // size means choosing that number again.
    platform::Label* letter = SceneWidgets::label(*back, "Letter", "", {0, 6 * kDrawingScale},
                                                  {140 * kDrawingScale, 120 * kDrawingScale}, 112);
    letter->color = Color::rgb255(0x5a, 0x2e, 0x0e);
    letter->wrap = false;
    c->Letter = letter;
    // A sibling of Body, not its child, so particles placed here do not turn with the card.
    c->ParticleHolder = SceneWidgets::widget(*o, "Particles", {}, size);
    return c;
}

} // namespace

// Fills the table row by row from the top left. Columns are 196 apart and centred on x = 0;
// dividing by 2.0f keeps the half step that an even number of columns needs, so four columns would
// stand at -294, -98, 98 and 294. Rows are 226 apart starting at y = 226, which puts the second at
// 0 and the third at -226.
Vec2 MemoryGameScene::cardPosition(int place) {
    const int column = place % kColumns, row = place / kColumns;
    return {(float(column) - (kColumns - 1) / 2.0f) * 196, 226 - 226 * float(row)};
}

BaseMiniGame* MemoryGameScene::build(GameObject& games) {
    GameObject* holder = SceneWidgets::widget(games, "MemoryGame", {}, {1280, 800});
    // Switched off before its parts wake, as the host keeps every game until it is played.
    holder->SetActive(false);
    // Child 0 of the popup stays put: the game takes every touch, so the carousel under it keeps still.
    SceneWidgets::widget(*holder, "Touch Area", {}, {4000, 4000})->AddComponent<platform::Image>()->color =
        Color::clear();
    // Child 1, the title, pops in with the game.
    platform::Image* title = SceneWidgets::image(*holder, "Title", sprite("title"), {0, 40}, {640, 200});

    GameObject* table = SceneWidgets::widget(*holder, "Cards", {}, {1280, 800});
    std::vector<platform::Ref<MemoryGameCard>> cards;
    for (int place = 0; place < kCards; ++place)
        cards.emplace_back(card(*table, place));

    GameObject* effects = SceneWidgets::widget(*holder, "Effects", {}, {1, 1});
    auto* flip = burst(*effects, "FlipParticle", "Sprites/Particles/particle_sparkle", 10,
                       Color::rgb255(0xff, 0xf0, 0xa0));
    auto* match = burst(*effects, "MatchParticle", "Sprites/Particles/particle_star", 18,
                        Color::rgb255(0xff, 0xc8, 0x3c));

    // The panel tells its parts by child index, so a new child of the holder belongs after the
    // title; one placed earlier would shift which part stays put and which pops in.
    holder->AddComponent<UIPopupPanel>();
    auto* game = holder->AddComponent<MemoryGame>();
    game->Title = title->gameObject();
    game->TitleImage = title->gameObject();
    game->TitleSound = "Sounds/Voice/MiniGames/TitleMemoryGame";
    game->VictoryFromAngry = mini_game_voices::kVictoryFromAngry;
    game->VictoryFromBored = mini_game_voices::kVictoryFromBored;
    game->VictoryFromSad = mini_game_voices::kVictoryFromSad;
    game->CardFlipSFX = "Sounds/Effects/CardFlip";
    game->CardMatchSFX = "Sounds/Effects/CardMatch";
    game->CardNotMatchSFX = "Sounds/Effects/CardNotMatch";
    game->CardTopSprites = {sprite("card_cover_1"), sprite("card_cover_2"), sprite("card_cover_3")};
    game->rotateSpeed = kRotateSpeed;
    game->shakeDegrees = kShakeDegrees;
    game->FlipParticle = flip->gameObject();
    game->MatchParticle = match->gameObject();
    // The vector's order is the place order, so index k is the card built at cardPosition(k).
    game->cards = std::move(cards);
    // Array index n goes to the field numbered n + 1. Each list is moved out, so `groups` holds
    // nothing to rely on afterwards.
    MemoryGameCouple::Groups groups = MemoryGameCouple::readGroups(kCouples);
    game->CouplesGroup_1 = std::move(groups[0]);
    game->CouplesGroup_2 = std::move(groups[1]);
    game->CouplesGroup_3 = std::move(groups[2]);
    game->CouplesGroup_4 = std::move(groups[3]);
    game->CouplesGroup_5 = std::move(groups[4]);
    game->CouplesGroup_6 = std::move(groups[5]);
    return game;
}
