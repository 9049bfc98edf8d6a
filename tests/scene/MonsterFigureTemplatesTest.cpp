/*
 * Drives monster figures through their animator and checks which body parts are active, how the
 * body moves and which named events the clips send. Each test builds a Figure, which puts one
 * figure into a world of its own, hangs an event log on the Body object and steps once. The tests
 * then set animator parameters, step the world for a chosen time and read back the parts, the
 * transform or the log. The time stepped is part of the expectation, because one set of parameters
 * can give different poses at different moments.
 */
#include "scene/MonsterFigureTemplates.h"

#include "monsters/Monster.h"
#include "monsters/MonsterCollectionController.h"
#include "monsters/MonsterPoses.h"
#include "monsters/MonsterSpritesController.h"
#include "platform/Resources.h"
#include "platform/anim/Animator.h"
#include "platform/anim/IAnimationEventReceiver.h"
#include "platform/ui/SpriteRenderer.h"
#include "support/ProgressWorld.h"

#include <gtest/gtest.h>
#include <set>

using platform::Animator;
using platform::GameObject;

namespace {
// Keeps the event names in the order they arrive, so a comparison with a full list catches a
// repeated or misplaced event as well as a missing one.
struct EventLog : platform::Component, platform::IAnimationEventReceiver {
    std::vector<std::string> names;
    void OnAnimationEvent(const std::string& name) override { names.push_back(name); }
};

struct Figure {
    testing_support::ProgressWorld world;
    GameObject* root = nullptr;
    GameObject* body = nullptr;
    Animator* animator = nullptr;
    EventLog* events = nullptr;
    explicit Figure(const std::string& path = "Gameplay/MonstersGO/Monster_Larva_1") {
        MonsterFigureTemplates::registerAll();
        root = world.scene().Instantiate(path);
        root->name = "monster";
        body = root->FindChild("Body");
        animator = root->GetComponentInChildren<Animator>();
        // The log sits on Body because the clip events are delivered to the components there.
        events = body->AddComponent<EventLog>();
        // One frame runs before a test touches the parameters, so the times stepped in the tests
        // count from a figure that is already idling.
        world.step();
    }
    // Looks only at the direct children of Body and at their own active flag. The result is a set,
    // so the order of the parts in the template does not matter.
    std::set<std::string> shown() const {
        std::set<std::string> parts;
        for (auto& p : body->children())
            if (p->activeSelf()) parts.insert(p->name);
        return parts;
    }
};
} // namespace

TEST(MonsterFigure, EveryMonsterHasAFigurePerStageWithItsPartsAndMouth) {
    Figure f;
    for (int t = 1; t < kMonsterTypeCount; ++t) {
        auto monster =
            platform::Resources::load<Monster>("Gameplay/Monsters/" + monsterTypeName(MonsterType(t)));
        ASSERT_TRUE(monster);
        EXPECT_EQ(monster->currentPlayGO(), Monster::figurePath(monster->AssetId, 1));
        for (int stage = 1; stage <= 4; ++stage) {
            auto* fig = f.world.scene().Instantiate(Monster::figurePath(monster->AssetId, stage));
            ASSERT_TRUE(fig) << monster->AssetId << stage;
            EXPECT_EQ(fig->GetComponent<MonsterSpritesController>()->monster, monster);
            EXPECT_EQ(fig->tag, "Monster");
            ASSERT_TRUE(fig->FindChild("Mouth"));
            EXPECT_LT(fig->FindChild("Mouth")->transform.localPosition.y, 0)
                << "the mouth sits low on the face";
            ASSERT_TRUE(fig->FindChild("Hand")) << "the tutorial points at the monster there";
            EXPECT_LT(fig->FindChild("Hand")->transform.localPosition.y,
                      fig->FindChild("Mouth")->transform.localPosition.y);
            // Passing true takes in the inactive parts as well. A pose keeps most faces and arms
            // switched off, and their sprite files have to exist too.
            for (auto* sprite : fig->GetComponentsInChildren<platform::SpriteRenderer>(true))
                EXPECT_TRUE(platform::Resources::locate(sprite->sprite, {".svg"})) << sprite->sprite;
        }
    }
}

TEST(MonsterFigure, ParametersSelectVisiblyDifferentPoses) {
    struct Case {
        const char* what;
        int eat, idle, emotion;
        bool sad, miniGame;
        // Seconds between setting the parameters and looking at the parts. Plain idle and blinking
        // share all parameters and differ only here: at 0.5 s the eyes are open, at 2.55 s they
        // are closed.
        float after;
        std::set<std::string> parts;
    } cases[] = {
        {"plain idle", 0, 0, 0, false, false, 0.5f, {"body", "arms_rest", "eyes_open", "mouth_idle"}},
        {"blinking", 0, 0, 0, false, false, 2.55f, {"body", "arms_rest", "eyes_closed", "mouth_idle"}},
        {"wiggle", 0, 3, 0, false, false, 0.1f, {"body", "arms_up", "eyes_happy", "mouth_happy"}},
        {"slow blink", 0, 2, 0, false, false, 0.5f, {"body", "arms_rest", "eyes_closed", "mouth_idle"}},
        {"mouth open", 1, 0, 0, false, false, 0.2f, {"body", "arms_up", "eyes_open", "mouth_open"}},
        {"chewing", 2, 0, 0, false, false, 0.05f, {"body", "arms_rest", "eyes_happy", "mouth_chew"}},
        {"spitting", 4, 0, 0, false, false, 0.4f, {"body", "arms_up", "eyes_squint", "mouth_spit"}},
        {"meal start", 0, 0, 5, false, false, 0.3f, {"body", "arms_up", "eyes_happy", "mouth_open"}},
        {"happy", 0, 0, 1, false, false, 0.3f, {"body", "arms_up", "eyes_happy", "mouth_happy"}},
        {"sad", 0, 0, 3, false, false, 0.3f, {"body", "arms_rest", "eyes_sad", "mouth_sad"}},
        {"sad flag", 0, 0, 0, true, false, 0.3f, {"body", "arms_rest", "eyes_sad", "mouth_sad"}},
        {"mini-game", 0, 0, 0, false, true, 0.3f, {"body", "arms_rest", "eyes_happy", "mouth_happy"}},
    };
    for (const auto& c : cases) {
        // A new figure for each case, so neither parameters nor clip time carry over from the case
        // before.
        Figure f;
        f.animator->SetInteger("EatState", c.eat);
        f.animator->SetInteger("IdleState", c.idle);
        f.animator->SetInteger("EmotionState", c.emotion);
        f.animator->SetBool("IsSad", c.sad);
        f.animator->SetBool("IsMiniGame", c.miniGame);
        f.world.stepSeconds(c.after);
        EXPECT_EQ(f.shown(), c.parts) << c.what;
    }
}

TEST(MonsterFigure, BreathesAndBobsAboutItsFeet) {
    Figure f;
    // Twenty samples 0.1 s apart cover two seconds of breathing. A set keeps distinct heights
    // only, so a body that stood still would leave a single entry.
    std::set<float> heights;
    for (int i = 0; i < 20; ++i) {
        f.world.stepSeconds(0.1f);
        heights.insert(f.body->transform.localScale.y);
    }
    EXPECT_GT(heights.size(), 5u) << "idle breathing changes the figure's height";
    f.animator->SetInteger("IdleState", 1);
    float highest = 0;
    for (int i = 0; i < 12; ++i) {
        f.world.stepSeconds(0.05f);
        // Scaling moves the ground point along with the body, so the feet are found from position
        // and scale together. At scale 1 and position 0 they lie at kGroundY and the lift is 0; at
        // position 0.1 the lift is 0.1.
        const float feet =
            f.body->transform.localPosition.y + MonsterPoses::kGroundY * f.body->transform.localScale.y;
        highest = std::max(highest, feet - MonsterPoses::kGroundY);
    }
    EXPECT_GT(highest, 0.08f) << "the bob lifts the feet";
}

TEST(MonsterFigure, ClipsReportMealStartSpitAndEndOfMeal) {
    Figure f;
    f.animator->SetInteger("EmotionState", 5);
    // MealStart has to fall between 0.9 s and 1.1 s after the state is set: the empty log rules
    // out an earlier event, the full list a second one.
    f.world.stepSeconds(0.9f);
    EXPECT_TRUE(f.events->names.empty());
    f.world.stepSeconds(0.2f);
    EXPECT_EQ(f.events->names, std::vector<std::string>{"MealStart"});

    f.events->names.clear();
    f.animator->SetInteger("EmotionState", 0);
    f.animator->SetInteger("EatState", 1);
    // This frame lets the animator see EatState 1. Without it the 4 would overwrite the 1 before
    // any update had read it.
    f.world.step();
    f.animator->SetInteger("EatState", 4);
    f.world.stepSeconds(2);
    EXPECT_EQ(f.events->names, (std::vector<std::string>{"SpitsMeal", "EndEat"}));

    // Both values end the meal with EndEat alone; SpitsMeal belongs to EatState 4.
    for (int good : {2, 3}) {
        f.events->names.clear();
        f.animator->SetInteger("EatState", 1);
        f.world.step();
        f.animator->SetInteger("EatState", good);
        f.world.stepSeconds(3);
        EXPECT_EQ(f.events->names, std::vector<std::string>{"EndEat"}) << good;
    }
}

TEST(MonsterFigure, OutsidePlayACollectionFigureIdlesOnItsOwn) {
    Figure f;
    auto* idler = f.root->AddComponent<MonsterCollectionController>();
    idler->monster = f.root->GetComponent<MonsterSpritesController>()->monster;
    // Left at 1 on purpose: the idle controller has to bring it back to 0, which the loop checks
    // every second.
    f.animator->SetInteger("EatState", 1);
    std::set<int> idles;
    f.world.stepSeconds(0.1f, 0.02f);
    for (int second = 0; second < 60; ++second) {
        f.world.stepSeconds(1.0f, 0.02f);
        EXPECT_EQ(f.animator->GetInteger("EatState"), 0);
        idles.insert(f.animator->GetInteger("IdleState"));
    }
    EXPECT_EQ(idles, (std::set<int>{0, 1, 2, 3})) << "plain idle and every idle pose of the monster";
}
