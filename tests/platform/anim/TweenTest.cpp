/*
 * Checks the easing curves as plain functions, then runs tweens on objects in a test world and
 * compares values partway and at the end. Tween calls are static and act on the object they are
 * given; progress comes only from stepping the world. The fixture's callback counts completions,
 * so each test can tell a tween that finished from one that was cancelled or lost its target.
 */
#include "support/TestWorld.h"

#include "platform/anim/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::TestWorld;

TEST(Ease, EndpointsAndKnownMidpoints) {
    struct Case {
        Ease ease;
        float mid; // value at t = 0.5
    };
    // Each In curve and its Out partner mirror one another, so their midpoints add up to 1, as
    // with 0.25 and 0.75 for Quad. The InOut curves all cross the middle at 0.5.
    const Case cases[] = {
        {Ease::Linear, 0.5f},       {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
        {Ease::InOutQuart, 0.5f},   {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},
        {Ease::InOutQuint, 0.5f},   {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
        {Ease::InOutSine, 0.5f},    {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
        {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.1339746f},    {Ease::OutCirc, 0.8660254f},
        {Ease::InOutCirc, 0.5f},    {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
        {Ease::InOutBack, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
        {Ease::InOutElastic, 0.5f}, {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
        {Ease::InOutBounce, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(easeName(c.ease));
        // Compared exactly, because a formula may miss its ends: an exponential 2^(10t - 10),
        // which gives the table's 0.03125 at 0.5, would yield about 0.001 at 0 instead of 0.
        EXPECT_EQ(applyEase(c.ease, 0), 0);
        EXPECT_EQ(applyEase(c.ease, 1), 1);
        EXPECT_NEAR(applyEase(c.ease, 0.5f), c.mid, 1e-5f);
        EXPECT_EQ(applyEase(c.ease, -1), 0) << "clamped below";
        EXPECT_EQ(applyEase(c.ease, 2), 1) << "clamped above";
    }
}

TEST(Ease, InOutBackOvershootsAtBothEnds) {
    float low = 1, high = 0;
    // A hundred even steps, both ends included, are fine enough to find the dip below 0 and the
    // matching rise above 1.
    for (int i = 0; i <= 100; ++i) {
        low = std::min(low, applyEase(Ease::InOutBack, i / 100.f));
        high = std::max(high, applyEase(Ease::InOutBack, i / 100.f));
    }
    EXPECT_LT(low, -0.09f);
    EXPECT_GT(high, 1.09f);
}

namespace {
struct TweenFixture : ::testing::Test {
    TestWorld world;
    GameObject* stone = world.scene().createObject("stone");
    int done = 0;
    // The callback holds a pointer to the fixture, and all callbacks made in one test share the
    // same counter.
    std::function<void()> count() {
        return [this] { ++done; };
    }
};
} // namespace

TEST_F(TweenFixture, MoveReachesTheTargetExactlyAndCallsBackOnce) {
    stone->transform.localPosition = {0, 0, 5};
    Tween::move(*stone, {10, 20, 5}, 1.0f, {.ease = Ease::InQuad, .onComplete = count()});
    world.step(2, 0.25f); // frames are at most a third of a second
    // Half the time under InQuad is 0.5 * 0.5 = 0.25 of the way, and a quarter of 10 is 2.5.
    EXPECT_NEAR(stone->transform.localPosition.x, 2.5f, 1e-5f);
    EXPECT_TRUE(Tween::isTweening(stone));
    world.step(1, 0.25f);
    EXPECT_EQ(done, 0);
    world.step(1, 0.25f);
    // An exact comparison: the last frame must set the target itself, not a sum that has gathered
    // rounding errors.
    EXPECT_EQ(stone->transform.localPosition, (Vec3{10, 20, 5}));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Tween::isTweening(stone));
    world.step(5);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenFixture, DelayPostponesAndTheStartValueIsReadWhenItStarts) {
    Tween::scale(*stone, {3, 3, 1}, 1.0f, {.delay = 0.5f});
    world.step(1, 0.25f);
    stone->transform.localScale = {2, 2, 1}; // changed while the tween waits
    // Two quarter-second steps use up the delay, so the tween has begun but not yet moved
    // anything.
    world.step(1, 0.25f);
    EXPECT_EQ(stone->transform.localScale.x, 2);
    world.step(2, 0.25f);
    // Halfway from 2 to 3. The value set during the wait counts as the start, not the one from the
    // moment the tween was created.
    EXPECT_NEAR(stone->transform.localScale.x, 2.5f, 1e-5f);
}

TEST_F(TweenFixture, OtherKindsLandOnTheirTargets) {
    GameObject* parent = world.scene().createObject("parent");
    parent->transform.localPosition = {100, 0, 0};
    parent->transform.localScale = {2, 2, 1};
    GameObject* child = parent->createChild("child");
    float seen = -1;
    Tween::moveWorld(*child, {110, 10, 0}, 0.2f);
    // OutBack swings past 90 degrees on the way, yet the end must be exactly 90.
    Tween::rotate(*stone, {0, 0, 90}, 0.2f, {.ease = Ease::OutBack});
    Tween::value(stone, 5, 7, 0.2f, [&](float v) { seen = v; });
    world.stepSeconds(0.3f);
    // The parent's offset is removed first and then its scale: (110 - 100) / 2 = 5 for x and 10 /
    // 2 = 5 for y.
    EXPECT_NEAR(child->transform.localPosition.x, 5, 1e-4f);
    EXPECT_NEAR(child->transform.localPosition.y, 5, 1e-4f);
    EXPECT_EQ(stone->transform.localEulerAngles.z, 90);
    EXPECT_EQ(seen, 7);
}

TEST_F(TweenFixture, CancelStopsWithoutCallback) {
    TweenId id = Tween::move(*stone, {10, 0, 0}, 1.0f, {.onComplete = count()});
    Tween::scale(*stone, {2, 2, 2}, 1.0f, {.onComplete = count()});
    GameObject* other = world.scene().createObject("other");
    Tween::move(*other, {1, 0, 0}, 0.5f, {.onComplete = count()});
    world.step(1, 0.25f);
    // An id ends one tween, while passing the object ends all that still run on it.
    Tween::cancel(id);
    EXPECT_FALSE(Tween::isRunning(id));
    EXPECT_TRUE(Tween::isTweening(stone)) << "the scale tween goes on";
    Tween::cancel(stone);
    EXPECT_FALSE(Tween::isTweening(stone));
    float x = stone->transform.localPosition.x;
    world.stepSeconds(1);
    // Cancelling leaves the stone where it was, neither sent to the target nor put back to the
    // start.
    EXPECT_EQ(stone->transform.localPosition.x, x);
    EXPECT_EQ(done, 1) << "only the other object's tween completed";
}

TEST_F(TweenFixture, DestroyedTargetEndsSilently) {
    Tween::move(*stone, {10, 0, 0}, 1.0f, {.onComplete = count()});
    // A value tween touches the object only through its setter, so the first argument is what ties
    // its life to the stone.
    Tween::value(stone, 0, 1, 1.0f, [](float) {}, {.onComplete = count()});
    world.step();
    world.scene().Destroy(stone);
    world.stepSeconds(2);
    EXPECT_EQ(done, 0);
    // Tween::count() is the number of tweens still held; the bare count() above is the fixture's
    // callback maker.
    EXPECT_EQ(Tween::count(), 0u);
}

TEST_F(TweenFixture, RunsOnGameTime) {
    Tween::move(*stone, {10, 0, 0}, 1.0f, {.onComplete = count()});
    Time::setTimeScale(0);
    // With the time scale at 0 the frames still run but no game time passes, so even 120 of them
    // must not move the stone.
    world.step(120);
    EXPECT_EQ(stone->transform.localPosition.x, 0);
    Time::setTimeScale(1);
    world.stepSeconds(1.1f);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenFixture, TweenStartedFromACallbackBeginsNextFrame) {
    // The memory game's bounce: one scale step after another.
    Tween::scale(*stone, {0.9f, 0.9f, 1}, 0.2f, {.onComplete = [&] {
        ++done;
        // Added while the tweens are being updated. It must not use any of the current frame, so
        // the scale is still 0.9 after that step and reaches the midpoint, 1.05, only 0.1 s later.
        Tween::scale(*stone, {1.2f, 1.2f, 1}, 0.2f, {.onComplete = count()});
    }});
    world.step(1, 0.2f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(stone->transform.localScale.x, 0.9f);
    world.step(1, 0.1f);
    EXPECT_NEAR(stone->transform.localScale.x, 1.05f, 1e-5f);
    world.step(1, 0.1f);
    EXPECT_EQ(done, 2);
}

TEST_F(TweenFixture, ZeroDurationLandsOnTheNextFrame) {
    Tween::move(*stone, {4, 0, 0}, 0, {.onComplete = count()});
    // Even with no duration nothing happens inside the call itself; value and callback both wait
    // for the next step.
    EXPECT_EQ(stone->transform.localPosition.x, 0);
    world.step();
    EXPECT_EQ(stone->transform.localPosition.x, 4);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenFixture, FadePrefersTheCanvasGroupOverTheWidgetColour) {
    auto* image = stone->AddComponent<Image>();
    Tween::fade(*stone, 0, 0.5f, {.onComplete = count()});
    world.step(1, 0.25f);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-5f);

    GameObject* popup = world.scene().createObject("popup");
    auto* group = popup->AddComponent<CanvasGroup>();
    auto* background = popup->AddComponent<Image>();
    group->alpha = 0.2f;
    Tween::fade(*popup, 1, 0.5f, {.ease = Ease::OutQuad});
    // The stone's fade also finishes during these steps and accounts for the one completion; the
    // popup's fade has no callback.
    world.stepSeconds(0.5f, 0.25f);
    EXPECT_EQ(group->alpha, 1);
    // With both components on the object only the group changes; fading the image as well would
    // apply the transparency twice.
    EXPECT_EQ(background->color.a, 1) << "untouched";
    EXPECT_EQ(image->color.a, 0);
    EXPECT_EQ(done, 1);

    GameObject* bare = world.scene().createObject("bare");
    Tween::fade(*bare, 0, 0.1f, {.onComplete = count()});
    EXPECT_TRUE(world.logged("Tween: nothing to fade on 'bare'"));
    world.step(10);
    EXPECT_EQ(done, 2) << "still completes, so sequences waiting on it go on";
}
