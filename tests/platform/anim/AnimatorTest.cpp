/*
 * Puts an Animator on an object in a test world and checks which state it is in, how its clip
 * poses the object and which events arrive. Before each test body the fixture installs a small
 * controller; several tests then replace it with one of their own through setController. Tests set
 * parameters or call Play, step the world and read the state, because transitions are taken while
 * the world steps. A listener on the same object collects event names in order, so a missing,
 * doubled or late event shows up as a different list.
 */
#include "support/TestWorld.h"

#include "platform/anim/Animator.h"
#include "platform/anim/IAnimationEventReceiver.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform;
using testing_support::TestWorld;
using Mode = AnimatorController::Mode;

namespace {

// The name is stored before the hook runs, so a hook that switches the animator's state acts while
// the event is still being delivered and its own event is already on record.
struct Events : Component, IAnimationEventReceiver {
    std::vector<std::string> heard;
    std::function<void(const std::string&)> onEvent;
    void OnAnimationEvent(const std::string& name) override {
        heard.push_back(name);
        if (onEvent) onEvent(name);
    }
};

// A small monster: idles in a loop, opens its mouth on EatState 1, sulks while IsSad, jumps on a
// trigger and lands back in Idle when the jump clip is over.
std::shared_ptr<AnimatorController> monsterController() {
    // The pose copies the clip time into x, so a test can read the clip's position off the
    // transform: 0.3 s into a pass gives x = 0.3.
    auto idle = AnimationClip::make("Idle", 1.0f, true,
                                    [](GameObject& o, float t) { o.transform.localPosition.x = t; });
    idle->addEvent(0.5f, "Blink");
    auto eat = AnimationClip::make("Eat", 0.5f, false);
    eat->addEvent(0.5f, "EndEat");
    auto sad = AnimationClip::make("Sad", 1.0f, true);
    auto jump = AnimationClip::make("Jump", 1.0f, false);

    auto c = std::make_shared<AnimatorController>();
    c->addInt("EatState");
    c->addBool("IsSad");
    c->addTrigger("Jump");
    // No default state is named anywhere; the tests rely on the state added first being the one
    // the animator starts in, so Idle has to stay at the top.
    c->addState("Idle", idle);
    c->addState("Eat", eat);
    c->addState("Sad", sad);
    c->addState("Jump", jump);
    c->addTransition("Idle", "Eat").when("EatState", Mode::Equals, 1);
    // Every value other than 1 leads back to Idle, so a test may leave Eat by writing 2 as well as
    // 0.
    c->addTransition("Eat", "Idle").when("EatState", Mode::NotEqual, 1);
    c->addTransition("Idle", "Sad").when("IsSad", Mode::If);
    c->addTransition("Sad", "Idle").when("IsSad", Mode::IfNot);
    c->addTransition("Idle", "Jump").when("Jump", Mode::If);
    // The exit time counts clip lengths, not seconds, and with no condition beside it the end of
    // the clip alone brings the monster back.
    c->addTransition("Jump", "Idle").exitAt(1.0f);
    return c;
}

// Members are initialised in the order they are declared: the world has to come before the object
// made in its scene, and the object before its components.
struct AnimatorFixture : ::testing::Test {
    TestWorld world;
    GameObject* monster = world.scene().createObject("monster");
    Animator* anim = monster->AddComponent<Animator>();
    Events* events = monster->AddComponent<Events>();
    void SetUp() override { anim->setController(monsterController()); }
};

} // namespace

// Nothing is stepped here: setting the controller must by itself enter the first state and give
// the parameters their starting values.
TEST_F(AnimatorFixture, StartsInTheDefaultStateWithDefaultParameters) {
    EXPECT_EQ(anim->currentStateName(), "Idle");
    EXPECT_EQ(anim->GetInteger("EatState"), 0);
    EXPECT_FALSE(anim->GetBool("IsSad"));
}

TEST_F(AnimatorFixture, IntAndBoolConditionsMoveBetweenStates) {
    anim->SetInteger("EatState", 1);
    world.step();
    EXPECT_EQ(anim->currentStateName(), "Eat");
    anim->SetInteger("EatState", 2);
    world.step();
    EXPECT_EQ(anim->currentStateName(), "Idle");

    anim->SetBool("IsSad", true);
    world.step();
    EXPECT_EQ(anim->currentStateName(), "Sad");
    world.step(10);
    EXPECT_EQ(anim->currentStateName(), "Sad") << "a bool holds the state while it stays set";
    anim->SetBool("IsSad", false);
    world.step();
    EXPECT_EQ(anim->currentStateName(), "Idle");
}

TEST_F(AnimatorFixture, TriggerIsConsumedByTheTransitionThatTakesIt) {
    anim->SetTrigger("Jump");
    world.step();
    EXPECT_EQ(anim->currentStateName(), "Jump");
    // GetBool reads triggers as well. Were the trigger still set after the jump began, Idle would
    // start a second jump as soon as the monster landed.
    EXPECT_FALSE(anim->GetBool("Jump"));
    world.stepSeconds(1.05f);
    EXPECT_EQ(anim->currentStateName(), "Idle") << "back after the exit time, not jumping again";
    world.step(5);
    EXPECT_EQ(anim->currentStateName(), "Idle");
}

TEST_F(AnimatorFixture, TriggerWaitsUntilATransitionCanUseIt) {
    anim->SetBool("IsSad", true);
    world.step();
    ASSERT_EQ(anim->currentStateName(), "Sad");
    anim->SetTrigger("Jump"); // Sad has no way to Jump: the trigger stays set
    world.step(3);
    EXPECT_TRUE(anim->GetBool("Jump"));
    anim->SetBool("IsSad", false);
    world.step(); // Sad -> Idle
    world.step(); // Idle -> Jump with the old trigger
    EXPECT_EQ(anim->currentStateName(), "Jump");
    EXPECT_FALSE(anim->GetBool("Jump"));

    // Back in Idle, where a set trigger would be taken on the next step, ResetTrigger has to
    // withdraw it before that step runs.
    anim->Play("Idle");
    anim->SetTrigger("Jump");
    anim->ResetTrigger("Jump");
    world.step();
    EXPECT_EQ(anim->currentStateName(), "Idle");
}

TEST_F(AnimatorFixture, ExitTimeWaitsForTheClipEvenWhenConditionsHold) {
    auto c = monsterController();
    auto loop = AnimationClip::make("Loop", 1.0f, true);
    c->addState("Loop", loop);
    c->addState("After", AnimationClip::make("After", 1.0f, true));
    c->addBool("Leave");
    // Both must hold: the condition alone does not leave early, and reaching the exit point
    // without the condition does not leave either. In a looping clip the exit point comes round
    // again on each pass, at 0.5, 1.5 and so on.
    c->addTransition("Loop", "After").when("Leave", Mode::If).exitAt(0.5f);
    anim->setController(c);
    anim->Play("Loop");

    world.stepSeconds(0.7f, 0.05f);
    anim->SetBool("Leave", true); // too late for this pass's exit point
    world.stepSeconds(0.7f, 0.05f);
    EXPECT_EQ(anim->currentStateName(), "Loop") << "normalized time 1.4, next exit point 1.5";
    // This brings the normalized time from 1.4 to 1.55, just past the exit point at 1.5, with
    // Leave still set.
    world.stepSeconds(0.15f, 0.05f);
    EXPECT_EQ(anim->currentStateName(), "After");
}

TEST_F(AnimatorFixture, AnyStateTransitionToSelfRestartsOnlyWhenAllowed) {
    for (bool toSelf : {false, true}) {
        auto c = std::make_shared<AnimatorController>();
        c->addBool("Hurt");
        c->addState("Idle", AnimationClip::make("Idle", 1, true));
        c->addState("Hurt", AnimationClip::make("Hurt", 1, true));
        // Hurt is a bool and nobody clears it, so the condition holds on each step, also while
        // Hurt is already the current state. Only toSelf decides whether that starts the clip
        // again.
        c->addAnyStateTransition("Hurt").when("Hurt", Mode::If).toSelf(toSelf);
        anim->setController(c);
        anim->SetBool("Hurt", true);
        world.step(1, 0.1f);
        ASSERT_EQ(anim->currentStateName(), "Hurt");
        // The step before this one entered Hurt at time zero. Three more steps of 0.1 s give 0.3
        // when the clip runs on, and 0 when each step starts it over.
        world.step(3, 0.1f);
        if (toSelf)
            EXPECT_NEAR(anim->normalizedTime(), 0.0f, 1e-5f) << "restarted every frame";
        else
            EXPECT_NEAR(anim->normalizedTime(), 0.3f, 1e-4f) << "kept playing";
    }
}

TEST_F(AnimatorFixture, ClipPosesTheObjectAtItsTime) {
    world.step(3, 0.1f);
    EXPECT_NEAR(monster->transform.localPosition.x, 0.3f, 1e-5f);
    // Eleven steps of 0.1 s make 1.1 s in all, which wraps to 0.1 in the one-second loop.
    world.step(8, 0.1f);
    EXPECT_NEAR(monster->transform.localPosition.x, 0.1f, 1e-4f) << "looped";
}

TEST_F(AnimatorFixture, EventFiresOncePerPassAcrossLoopsAndLongFrames) {
    // Quarter seconds add up without rounding, so frames really end on the event times. A range
    // check that counted both ends of a frame would fire twice here, and one that counted neither
    // would not fire at all.
    world.step(12, 0.25f); // lands exactly on 0.5, 1.5, 2.5
    EXPECT_EQ(events->heard, (std::vector<std::string>{"Blink", "Blink", "Blink"}));

    events->heard.clear();
    auto c = std::make_shared<AnimatorController>();
    auto fast = AnimationClip::make("Fast", 0.1f, true);
    fast->addEvent(0.05f, "Tick");
    c->addState("Fast", fast);
    anim->setController(c);
    // The ticks fall at 0.05, 0.15 and 0.25 s, all inside this single frame, so looking only at
    // the final clip time would lose two of them.
    world.step(1, 0.3f); // one long frame covers three passes
    EXPECT_EQ(events->heard.size(), 3u);
}

TEST_F(AnimatorFixture, EventAtTheStartFiresOnEntryAndEndEventOnceWhileHeld) {
    auto c = std::make_shared<AnimatorController>();
    auto once = AnimationClip::make("Once", 0.5f, false);
    // Both events sit on the clip's edges: Begin at the moment of entry, before any time has
    // passed, and End at the point where a clip that does not loop stays for all the remaining
    // steps.
    once->addEvent(0, "Begin").addEvent(0.5f, "End");
    c->addState("Once", once);
    anim->setController(c);
    world.step(60);
    EXPECT_EQ(events->heard, (std::vector<std::string>{"Begin", "End"}));
}

TEST_F(AnimatorFixture, EventsReachOnlyTheAnimatedObject) {
    auto* childEvents = monster->createChild("child")->AddComponent<Events>();
    // Long enough to pass Blink at 0.5 s once, but not the one in the next pass.
    world.step(40);
    EXPECT_EQ(events->heard.size(), 1u);
    EXPECT_TRUE(childEvents->heard.empty());
}

TEST_F(AnimatorFixture, StateChangeInsideAnEventDropsTheRestOfTheOldClip) {
    auto c = std::make_shared<AnimatorController>();
    auto a = AnimationClip::make("A", 1, false);
    a->addEvent(0.1f, "First").addEvent(0.2f, "Second");
    c->addState("A", a);
    c->addState("B", AnimationClip::make("B", 1, true));
    anim->setController(c);
    // The hook runs in the middle of the frame that has already passed Second, so Second must be
    // dropped although its time was reached. The extra step afterwards shows that it is not
    // delivered late either.
    events->onEvent = [&](const std::string& n) {
        if (n == "First") anim->Play("B");
    };
    world.step(1, 0.3f); // passes both times in one frame
    world.step(1, 0.3f);
    EXPECT_EQ(events->heard, (std::vector<std::string>{"First"}));
    EXPECT_EQ(anim->currentStateName(), "B");
}

TEST_F(AnimatorFixture, UnknownNamesAreLoggedOnceAndIgnored) {
    anim->SetInteger("Nope", 3);
    anim->SetInteger("Nope", 4);
    // Two writes and this read all use the unknown name, yet the log holds a single line for it;
    // the read falls back to 0.
    EXPECT_EQ(anim->GetInteger("Nope"), 0);
    EXPECT_EQ(Log::count("has no parameter 'Nope'"), 1u);
    anim->Play("Nowhere");
    EXPECT_EQ(anim->currentStateName(), "Idle");
    EXPECT_TRUE(world.logged("has no state 'Nowhere'"));
}

TEST_F(AnimatorFixture, DisabledAnimatorStandsStill) {
    anim->setEnabled(false);
    // Parameters can still be written while the animator is disabled. The value waits, and the
    // first step after enabling acts on it.
    anim->SetInteger("EatState", 1);
    world.step(10);
    EXPECT_EQ(anim->currentStateName(), "Idle");
    EXPECT_EQ(monster->transform.localPosition.x, 0);
    anim->setEnabled(true);
    world.step();
    EXPECT_EQ(anim->currentStateName(), "Eat");
}

TEST_F(AnimatorFixture, ExitTimeBeyondTheEndOfAClipThatDoesNotLoop) {
    auto c = monsterController();
    c->addState("Hold", AnimationClip::make("Hold", 0.5f, false));
    // Normalized time has to keep growing after the clip has ended; if it stopped at 1, Hold would
    // never be left. With a clip of 0.5 s, 0.9 s is 1.8 lengths, too early, and 1.1 s is 2.2
    // lengths, past the exit.
    c->addTransition("Hold", "Idle").exitAt(2.0f); // a second after the clip ended
    anim->setController(c);
    anim->Play("Hold");
    world.stepSeconds(0.9f, 0.05f);
    EXPECT_EQ(anim->currentStateName(), "Hold");
    world.stepSeconds(0.2f, 0.05f);
    EXPECT_EQ(anim->currentStateName(), "Idle");
}
