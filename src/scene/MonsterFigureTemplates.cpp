/*
 * Registers one template per look and growth stage, each a callback that assembles a monster on
 * the root it is given. The callback adds the root's components first, then stacks the part
 * pictures under a body, picks the starting pose and attaches the animator. Last it places the
 * mouth and hand markers, which are measured in picture pixels and converted to figure units.
 */
#include "scene/MonsterFigureTemplates.h"

#include "monsters/Monster.h"
#include "monsters/MonsterAnimation.h"
#include "monsters/MonsterPoses.h"
#include "monsters/MonsterPosition.h"
#include "monsters/MonsterSpritesController.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/SpriteRenderer.h"
#include "shared/SceneNames.h"

#include <array>

using platform::GameObject;
using platform::Vec2;

namespace {
// Centre of the open mouth in the 512-pixel pictures (y down), per stage.
using MouthPixels = std::array<Vec2, 4>;
// The mouth climbs and drifts left as the stage rises, from y 419.8 to 368.4 and from x 222.4 to
// 200.
constexpr MouthPixels kLarvaMouth = {
    {{222.4f, 419.8f}, {214.6f, 403.0f}, {207.3f, 383.4f}, {200.0f, 368.4f}}};
// An x of 256 is the middle of the picture, so these mouths land at x 0 on the figure.
constexpr MouthPixels kSharedFaceMouth = {{{256, 415}, {256, 398}, {256, 381}, {256, 365}}};

struct Look {
    const char* assetId;
    const MouthPixels* mouth;
};
constexpr std::array<Look, 6> kLooks = {{
    {"Larva", &kLarvaMouth},
    {"Magnet", &kSharedFaceMouth},
    {"Fire", &kSharedFaceMouth},
    {"Hypnosis", &kSharedFaceMouth},
    {"Ice", &kSharedFaceMouth},
    {"Knight", &kSharedFaceMouth},
}};

// The order matters: the place in this list decides the drawing order in buildFigure. Each name is
// also the child's name and the end of its sprite path.
constexpr std::array<const char*, 14> kParts = {
    "body",        "arms_rest",  "arms_up",    "eyes_open",  "eyes_closed", "eyes_happy", "eyes_sad",
    "eyes_squint", "mouth_idle", "mouth_open", "mouth_chew", "mouth_spit",  "mouth_sad",  "mouth_happy"};

Vec2 pixelsToFigure(Vec2 px) {
    const float k = MonsterFigureTemplates::kFigureSize / 512;
    return {(px.x - 256) * k, (256 - px.y) * k};
}

// The monster asset is loaded by id alone, so the stage changes only the part pictures and the
// mouth's place.
void buildFigure(GameObject& root, const Look& look, int stage) {
    auto monster = platform::Resources::load<Monster>("Gameplay/Monsters/" + std::string(look.assetId));
    root.AddComponent<MonsterSpritesController>()->monster = monster;
    auto* position = root.AddComponent<MonsterPosition>();
    // Over the monster hole of the game panel, lower left.
    position->GameScreen = {-5.6f, -1.2f};
    position->EndScreen = {0, -0.8f};
    // Over the middle of the new friend's screen, standing on its stage.
    position->NewMonsterScreen = {0, 2.5f};
    position->MiniGameScreen = {-3.8f, -2.0f};
    root.tag = scene_names::kMonsterTag;
    auto* hit = root.AddComponent<platform::BoxCollider2D>();
    // The box is narrower and lower than the square picture: 70% of its width and 80% of its
    // height, shifted down by 0.3.
    hit->size = {MonsterFigureTemplates::kFigureSize * 0.7f, MonsterFigureTemplates::kFigureSize * 0.8f};
    hit->offset = {0, -0.3f};

    auto* body = root.createChild("Body");
    for (size_t i = 0; i < kParts.size(); ++i) {
        auto* part = body->createChild(kParts[i]);
        auto* sprite = part->AddComponent<platform::SpriteRenderer>();
        sprite->sprite = MonsterFigureTemplates::partSprite(look.assetId, stage, kParts[i]);
        sprite->size = {MonsterFigureTemplates::kFigureSize, MonsterFigureTemplates::kFigureSize};
        // The body gets 0, both arm pictures 1, and eyes and mouths 2, so the face is drawn over
        // the arms.
        sprite->sortingOrder = i < 3 ? static_cast<int>(i == 0 ? 0 : 1) : 2;
    }
    // The parts share one place and size, so one body, one pair of arms, one pair of eyes and one
    // mouth are named here. These names must match kParts.
    MonsterPoses::showParts(*body, {"body", "arms_rest", "eyes_open", "mouth_idle"});
    body->AddComponent<platform::Animator>()->setController(MonsterPoses::controller());
    body->AddComponent<MonsterAnimation>();

    // Stages count from 1 and the table from 0: stage 4 reads index 3. The stage must lie within 1
    // to 4.
    const Vec2 mouth = pixelsToFigure((*look.mouth)[static_cast<size_t>(stage - 1)]);
    root.createChild(scene_names::kMouth)->transform.localPosition = {mouth.x, mouth.y, 0};
    // Where the pointing hand shows a child to tap the monster: on its belly, under the face.
    const Vec2 hand = pixelsToFigure({256, 440});
    root.createChild("Hand")->transform.localPosition = {hand.x, hand.y, 0};
}
} // namespace

std::string MonsterFigureTemplates::partSprite(const std::string& assetId, int stage,
                                               const std::string& part) {
    return "Sprites/Monsters/" + assetId + "/" + std::to_string(stage) + "/" + part;
}

void MonsterFigureTemplates::registerAll() {
    // The callbacks keep a reference to the look, which lives as long as the program because
    // kLooks is a constant at namespace scope. The stage is copied, since the loop variable is
    // gone when a callback runs later.
    for (const Look& look : kLooks)
        for (int stage = 1; stage <= Monster::NumGages; ++stage)
            platform::Resources::registerTemplate(
                Monster::figurePath(look.assetId, stage),
                [&look, stage](GameObject& root) { buildFigure(root, look, stage); });
}
