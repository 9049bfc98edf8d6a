/*
 * Counts the live particles of a ParticleSystem after steps of known length, to check emission,
 * bursts, lifetime, stopping and the cap. The fixture configures a one-second system that does not
 * loop and adds it to the scene, which starts it playing. Tests that need other settings first
 * call StopAndClear, change the fields and then call Play or Emit.
 */
#include "support/TestWorld.h"

#include "platform/Random.h"
#include "platform/anim/ParticleSystem.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::TestWorld;

namespace {
struct ParticleFixture : ::testing::Test {
    TestWorld world;
    ParticleSystem* fx = nullptr;
    void SetUp() override {
        // Set up before the system wakes, as a template would.
        auto obj = GameObject::create("sparkle");
        fx = obj->AddComponent<ParticleSystem>();
        fx->duration = 1;
        fx->loop = false;
        fx->emissionRate = 10;
        fx->startLifetime = {0.5f, 0.5f};
        fx->randomSeed = 7;
        // The handle is moved into the scene and may not be used after this; fx keeps pointing at
        // the component.
        world.scene().add(std::move(obj));
    }
};
} // namespace

TEST_F(ParticleFixture, EmitsAtItsRateAndBurstsForOneCycle) {
    fx->StopAndClear();
    // Longer than the whole test, so no particle dies and the count equals the number emitted so
    // far.
    fx->startLifetime = {5, 5};
    fx->bursts = {{0, 3}, {0.5f, 2}};
    fx->Play();
    // Only two of the 2.5 particles due can appear; the half is carried over, which is how four
    // such steps reach exactly ten.
    world.step(1, 0.25f);
    EXPECT_EQ(fx->particleCount(), 3u + 2u); // burst at 0, and 2.5 due at 10 per second
    world.step(3, 0.25f);
    EXPECT_EQ(fx->particleCount(), 3u + 2u + 10u) << "one second: both bursts and ten over time";
    world.step(4, 0.25f);
    EXPECT_EQ(fx->particleCount(), 15u) << "the cycle is over";
    EXPECT_FALSE(fx->isEmitting());
}

TEST_F(ParticleFixture, LoopingRepeatsBurstsEveryCycle) {
    fx->StopAndClear();
    fx->loop = true;
    fx->emissionRate = 0;
    fx->startLifetime = {10, 10};
    fx->bursts = {{0, 4}};
    fx->Play();
    world.step(10, 0.25f); // 2.5 s: cycles start at 0, 1 and 2
    // Three cycle starts with a burst of 4 each; a lifetime of 10 s keeps them all alive.
    EXPECT_EQ(fx->particleCount(), 12u);
    EXPECT_TRUE(fx->isPlaying());
}

TEST_F(ParticleFixture, ParticlesDieAfterTheirLifetime) {
    fx->StopAndClear();
    fx->emissionRate = 0;
    fx->Emit(5);
    EXPECT_FALSE(fx->isPlaying()) << "emitting by hand does not play the system";
    world.step(1, 0.3f);
    EXPECT_EQ(fx->particleCount(), 5u);
    // The age reaches 0.3 + 0.2 = 0.5 s, and a particle whose age equals its lifetime is already
    // gone.
    world.step(1, 0.2f);
    EXPECT_EQ(fx->particleCount(), 0u);
}

TEST_F(ParticleFixture, StopLetsLiveParticlesPlayOut) {
    world.step(1, 0.3f);
    size_t live = fx->particleCount();
    ASSERT_GT(live, 0u);
    fx->Stop();
    EXPECT_FALSE(fx->isPlaying());
    // No particle can be older than 0.4 s here, below the lifetime of 0.5 s, so a changed count
    // could only come from new ones.
    world.step(1, 0.1f);
    EXPECT_EQ(fx->particleCount(), live) << "no new ones, the old ones still live";
    world.step(2, 0.25f);
    EXPECT_EQ(fx->particleCount(), 0u);
}

TEST_F(ParticleFixture, IsPlayingEndsAfterTheDurationOnceTheLastParticleDies) {
    // Emission ends at 1 s, but a particle born near the end lives for another 0.5 s: some remain
    // at 1.25 s and none at 1.5 s.
    world.step(4, 0.25f);
    EXPECT_FALSE(fx->isEmitting());
    world.step(1, 0.25f);
    EXPECT_TRUE(fx->isPlaying()) << "the last particles still fly";
    world.step(1, 0.25f);
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_FALSE(fx->isAlive());
}

TEST_F(ParticleFixture, MovesUnderGravityAndRespectsTheCap) {
    fx->StopAndClear();
    fx->startSpeed = {0, 0};
    fx->gravity = {0, -10};
    fx->startLifetime = {5, 5};
    fx->maxParticles = 4;
    fx->Emit(10);
    // Emitting by hand obeys the cap as well; the six particles beyond it are dropped.
    EXPECT_EQ(fx->particleCount(), 4u);
    world.step(4, 0.25f);
    // Integrated per frame, velocity first: -(2.5 + 5 + 7.5 + 10) * 0.25.
    EXPECT_NEAR(fx->particles()[0].position.y, -6.25f, 1e-4f);
}

TEST_F(ParticleFixture, DrawsNoNumbersFromTheGameRandomSource) {
    Random::seed(42);
    float expected = Random::value();
    Random::seed(42);
    fx->Emit(50);
    // The same seed has to give the same first number. A single draw from Random while emitting or
    // stepping would shift the sequence and change it.
    world.step(5);
    EXPECT_EQ(Random::value(), expected);
}

TEST_F(ParticleFixture, DisablingTheObjectClearsAndEnablingPlaysAgain) {
    world.step(1, 0.3f);
    fx->gameObject()->SetActive(false);
    EXPECT_EQ(fx->particleCount(), 0u);
    fx->gameObject()->SetActive(true);
    EXPECT_TRUE(fx->isPlaying());
    // Enabling starts a new cycle from zero instead of resuming at 0.3 s.
    EXPECT_EQ(fx->time(), 0);
}
