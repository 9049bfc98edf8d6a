// Pointing, ending and replacing runs of the hand, and a scene that lacks what a run looks for.
#include "content/GameType.h"
#include "tutorial/HandWorld.h"

#include <gtest/gtest.h>

using platform::GameObject;
using platform::Vec2;
using TS = TutorialController::TutorialState;

TEST(TutorialController, AStillHandMovesWithoutTouchingTheRunningTutorial) {
    HandWorld w;
    GameObject* pin = w.canvas->createChild("Pins");
    GameObject* popup = w.canvas->createChild("Popup");
    w.controller->PointAt({10, 20}, true, pin);
    Tutorial* bobbing = w.run();
    ASSERT_TRUE(bobbing);
    EXPECT_EQ(bobbing->State, TS::Pointing);
    EXPECT_EQ(w.hand->parent(), pin);

    w.controller->PointAt({-40, 90}, false, popup);
    w.world.step();
    EXPECT_EQ(w.run(), bobbing);
    EXPECT_EQ(w.controller->getState(), TS::Pointing);
    EXPECT_EQ(w.hand->parent(), popup);
    EXPECT_TRUE(w.hand->activeSelf());

    // Pointing again replaces the run; without a parent the hand goes back to its own place.
    platform::Ref<Tutorial> old = bobbing;
    w.controller->PointAt({5, 5}, true);
    w.world.step();
    EXPECT_FALSE(old) << "there is never more than one";
    ASSERT_TRUE(w.run());
    EXPECT_EQ(w.hand->parent(), w.canvas);
    EXPECT_EQ(w.run()->pointLocation, (platform::Vec3{5, 5, 0}));

    w.controller->EndTutorial();
    w.world.step();
    EXPECT_EQ(w.controller->getState(), TS::Inactive);
    EXPECT_FALSE(w.run());
    EXPECT_FALSE(w.hand->activeSelf());
    EXPECT_EQ(w.hand->parent(), w.canvas);
    EXPECT_TRUE(w.panel->activeSelf());
}

TEST(TutorialController, EndingGivesTheHandBackBeforeItsScreenGoes) {
    HandWorld w;
    GameObject* screen = w.canvas->createChild("Screen");
    w.controller->PointAt({0, 0}, true, screen->createChild("Pins"));
    w.controller->EndTutorial();
    w.world.scene().Destroy(screen);
    w.world.step();
    ASSERT_TRUE(w.controller->tutorialHandImage);
    w.controller->PointAt({1, 2}, true);
    EXPECT_TRUE(w.hand->activeSelf());
}

TEST(TutorialController, ToleratesWhatTheSceneLacks) {
    {
        // No hand at all: every call is quiet.
        HandWorld w(false);
        w.controller->PointAt({1, 1}, true);
        w.controller->StartTutorial(GameType::CountTo10);
        w.controller->StartTutorial(static_cast<GameObject*>(nullptr));
        w.controller->StartTutorial(GameType::MemoryGame);
        w.world.stepSeconds(0.5f);
        w.controller->EndTutorial();
        w.world.step();
        EXPECT_EQ(w.controller->getState(), TS::Inactive);
    }
    {
        // No monster: no mouth and no body, both (0, 0); a monster without a mouth the same.
        HandWorld w;
        w.controller->PointAt({0, 0}, true);
        EXPECT_EQ(w.run()->getMonsterMouth(), Vec2{});
        EXPECT_EQ(w.run()->getMonsterBody(nullptr), Vec2{});
        w.world.scene().createObject("monster")->createChild("Monster")->transform.setPosition({3, 4, 0});
        EXPECT_EQ(w.run()->getMonsterMouth(), Vec2{});
        EXPECT_EQ(w.run()->getMonsterBody(nullptr), (Vec2{3, 4}));
    }
    {
        // Count to ten without its first number: the hand waits at the start and nothing is copied.
        HandWorld w;
        w.controller->StartTutorial(GameType::CountTo10);
        w.world.stepSeconds(0.3f);
        EXPECT_FALSE(w.run()->countToTenLetter);
        EXPECT_TRUE(w.hand->activeSelf());
    }
    {
        // The hand goes while it bobs: the run stops pointing.
        HandWorld w;
        w.controller->PointAt({0, 0}, true);
        w.world.scene().Destroy(w.hand);
        w.world.step(2);
        EXPECT_EQ(w.controller->getState(), TS::Inactive);
    }
}
