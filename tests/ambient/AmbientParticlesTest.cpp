// The sparkles: short bursts made now and then by the circular emitter, each gone once played out.
#include "ambient/AmbientPieces.h"
#include "ambient/ParticlesController.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/anim/ParticleSystem.h"
#include "scene/BackgroundTemplates.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using platform::GameObject;

// Gone in the frame after its particles have played out, not before; and at once after a Stop, whose
// particles it does not wait for.
TEST(ParticlesController, RemovesTheEffectOncePlayedOut) {
    testing_support::TestWorld world;
    auto make = [&](const std::string& name) {
        GameObject* effect = world.scene().createObject(name);
        auto* burst = effect->AddComponent<platform::ParticleSystem>();
        burst->loop = false;
        burst->duration = 0.2f;
        burst->emissionRate = 0;
        burst->bursts = {{0, 3}};
        burst->startLifetime = {0.5f, 0.5f};
        effect->AddComponent<ParticlesController>();
        return burst;
    };
    make("Burst");
    world.step(1, 0.1f);
    world.stepSeconds(0.35f, 0.1f);
    ASSERT_NE(world.scene().Find("Burst"), nullptr) << "its sparks still shine";
    world.stepSeconds(0.3f, 0.1f);
    EXPECT_EQ(world.scene().Find("Burst"), nullptr);

    auto* stopped = make("Stopped");
    world.step(1, 0.1f);
    stopped->Stop();
    world.step(1, 0.1f);
    EXPECT_EQ(world.scene().Find("Stopped"), nullptr);
}

// Over the splash title: a few bursts a second twinkle and clean up after themselves, so however long
// the screen stays open only a handful are ever alive.
TEST(AmbientPieces, SparklesTwinkleAndCleanUp) {
    testing_support::TestWorld world;
    AmbientPieces::registerTemplates();
    GameObject* screen = world.scene().createObject("Screen");
    GameObject* place = AmbientPieces::sparkles(*screen, "Sparkles", {0, 150});
    size_t most = 0, sparks = 0;
    for (int i = 0; i < 600; ++i) {
        world.step();
        most = std::max(most, place->childCount());
        for (auto& burst : place->children())
            sparks = std::max(sparks, burst->GetComponent<platform::ParticleSystem>()->particleCount());
    }
    EXPECT_GT(most, 2u);
    EXPECT_LT(most, 20u) << "played-out bursts are removed";
    EXPECT_GT(sparks, 0u);
    for (auto& burst : place->children()) {
        EXPECT_EQ(burst->transform.localPosition.xy(), platform::Vec2{});
        EXPECT_NE(burst->GetComponent<ParticlesController>(), nullptr);
    }
    platform::Resources::unregisterTemplate(AmbientPieces::kSparkleBurst);
}

// Every level background carries sliding clouds in its sky and the finger trail over the play.
TEST(AmbientPieces, LevelBackgroundsCarryCloudsAndTheTrail) {
    testing_support::TestWorld world;
    BackgroundTemplates::registerAll();
    for (const std::string& name : BackgroundTemplates::names()) {
        GameObject* bg = world.scene().Instantiate("Gameplay/Background/" + name);
        ASSERT_NE(bg, nullptr) << name;
        GameObject* clouds = bg->FindChild("Clouds");
        ASSERT_NE(clouds, nullptr) << name;
        EXPECT_GE(clouds->childCount(), 2u) << name;
        ASSERT_NE(bg->FindChild("FingerTrail/Follower"), nullptr) << name;
        world.step(300);
        for (auto& cloud : clouds->children()) {
            const platform::Vec3 at = cloud->transform.localPosition;
            EXPECT_LT(std::abs(at.x) + cloud->transform.size.x / 2, 640) << name << ": home, in view";
            EXPECT_GT(at.y - cloud->transform.size.y / 2, 0) << name << ": in the sky";
        }
        world.scene().Destroy(bg);
        world.step();
    }
}
