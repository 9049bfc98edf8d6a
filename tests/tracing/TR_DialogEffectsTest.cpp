/*
 * Drives the tracing dialog and the stars effect on a headless world and reads back what they did.
 * The dialog's state machines hold parameters but no transitions, so triggers and flags can be
 * inspected after each call. For the stars, a registered template counts the bursts built, and the
 * scene tree shows where each one was placed.
 */
#include "support/TestTemplates.h"
#include "support/TestWorld.h"

#include "platform/GameObject.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "tracing/TR_Dialog.h"
#include "tracing/TR_StarsEffect.h"

#include <gtest/gtest.h>

using platform::Animator;
using platform::AnimatorController;
using platform::GameObject;
using platform::Vec3;
using testing_support::TestWorld;

namespace {

// A state machine that only holds parameters: with no transition to take, a trigger stays set, so the
// test reads what the dialog fired.
std::shared_ptr<AnimatorController> parameters(std::initializer_list<const char*> triggers) {
    auto c = std::make_shared<AnimatorController>();
    for (const char* name : triggers)
        c->addTrigger(name);
    c->addState("Idle", platform::AnimationClip::make("Idle", 1.0f, true));
    return c;
}

// The object owns the animator; the returned pointer is only for reading its parameters and lives
// as long as the object does.
Animator* animatorOn(GameObject& o, std::initializer_list<const char*> triggers) {
    auto* a = o.AddComponent<Animator>();
    a->setController(parameters(triggers));
    return a;
}

} // namespace

TEST(TracingDialog, ShowsAndHidesOverTheWhiteVeil) {
    TestWorld world;
    Animator* veil = animatorOn(*world.scene().createObject("WhiteArea"), {"Running"});
    GameObject* object = world.scene().createObject("Dialog");
    Animator* own = animatorOn(*object, {"On", "Off"});
    auto* dialog = object->AddComponent<TR_Dialog>();
    // The dialog looks up its state machines during this step, so the WhiteArea object and the
    // dialog's own animator must exist before it.
    world.step();
    ASSERT_EQ(dialog->animator.get(), own) << "it takes its own state machine";
    ASSERT_EQ(dialog->whiteAreaAnimator.get(), veil) << "and the one of the object named WhiteArea";

    own->SetTrigger("Off"); // left set by an earlier hide
    dialog->Show();
    EXPECT_TRUE(dialog->visible);
    EXPECT_TRUE(veil->GetBool("Running"));
    EXPECT_TRUE(own->GetBool("On"));
    EXPECT_FALSE(own->GetBool("Off")) << "a show clears a hide not yet played";

    dialog->Hide();
    EXPECT_FALSE(dialog->visible);
    EXPECT_FALSE(veil->GetBool("Running"));
    EXPECT_FALSE(own->GetBool("On")) << "a hide clears a show not yet played";
    EXPECT_TRUE(own->GetBool("Off"));
}

TEST(TracingDialog, KeepsStateMachinesItWasGivenAndDoesWithoutThem) {
    TestWorld world;
    animatorOn(*world.scene().createObject("WhiteArea"), {"Running"});
    GameObject* given = world.scene().createObject("Given");
    Animator* givenVeil = animatorOn(*given, {"Running"});
    GameObject* object = world.scene().createObject("Dialog");
    auto* dialog = object->AddComponent<TR_Dialog>();
    // Assigned before the first step, so the lookup finds the field already filled and must leave
    // it alone, even though a WhiteArea object is in the scene too.
    dialog->whiteAreaAnimator = givenVeil;
    world.step();
    EXPECT_EQ(dialog->whiteAreaAnimator.get(), givenVeil);
    EXPECT_EQ(dialog->animator.get(), nullptr) << "the dialog's object has no state machine";

    // Without one of its own the dialog still shows and hides, and the veil still follows.
    dialog->Show();
    EXPECT_TRUE(dialog->visible);
    EXPECT_TRUE(givenVeil->GetBool("Running"));
    dialog->Hide();
    EXPECT_FALSE(dialog->visible);
    EXPECT_FALSE(givenVeil->GetBool("Running"));
}

TEST(TracingStarsEffect, MakesABurstWhereItStandsAtItsDepthTurnedAround) {
    TestWorld world;
    testing_support::TestTemplates templates;
    int built = 0;
    // The callback runs once for each burst built, so the counter tells a call that made nothing
    // from one that did.
    templates.add("Tracing/Test/StarBurst", [&built](GameObject&) { ++built; });
    GameObject* holder = world.scene().createObject("Holder");
    holder->transform.localPosition = {10, 20, 0};
    GameObject* object = holder->createChild("Stars");
    object->transform.localPosition = {3, 4, 7};
    auto* effect = object->AddComponent<TR_StarsEffect>();
    GameObject* parent = world.scene().createObject("Effects");
    // An offset on all three axes, so a burst placed relative to its parent instead of in world
    // space would miss the expected position.
    parent->transform.localPosition = {-100, 50, 2};

    effect->CreateStarsEffect();
    EXPECT_EQ(built, 0) << "no template, no burst";

    effect->starsEffectPrefab = "Tracing/Test/StarBurst";
    effect->starsEffectParent = parent;
    effect->CreateStarsEffect();
    ASSERT_EQ(built, 1);
    ASSERT_EQ(parent->childCount(), 1u);
    GameObject* burst = parent->child(0);
    // The holder's 10, 20 plus the object's 3, 4 gives 13, 24. The object's own z of 7 is ignored:
    // -5 is the depth the effect has until starEffectZPosition is set below.
    EXPECT_EQ(burst->transform.position(), (Vec3{13, 24, -5})) << "its own x and y, the effect's depth";
    EXPECT_EQ(burst->transform.localEulerAngles, (Vec3{0, 180, 0}));

    // Without a parent the burst stands at the top of the scene, at the same place.
    effect->starsEffectParent = nullptr;
    effect->starEffectZPosition = -9;
    effect->CreateStarsEffect();
    ASSERT_EQ(built, 2);
    EXPECT_EQ(parent->childCount(), 1u);
    // The holder was created directly in the scene, so its parent is the top object, whose last
    // child is the one added most recently.
    GameObject* top = holder->parent();
    GameObject* loose = top->child(top->childCount() - 1);
    ASSERT_EQ(loose->name, "StarBurst") << "the newest object at the top of the scene";
    EXPECT_EQ(loose->transform.position(), (Vec3{13, 24, -9}));
}
