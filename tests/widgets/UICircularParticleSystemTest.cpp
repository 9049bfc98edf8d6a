/*
 * Checks an emitter that makes celebration pieces at random and the flight of a single piece.
 * ParticleWorld registers a template that counts the pieces built from it and hands its key to the
 * emitter, so the count can be set against the children still in flight. The second test needs no
 * emitter: it pins a piece's colour and lifetime and looks at it at set moments.
 */
#include "widgets/UICircularParticleSystem.h"

#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/ui/Image.h"
#include "support/TestWorld.h"
#include "widgets/UICelebrationParticle.h"

#include <gtest/gtest.h>

using platform::GameObject;

namespace {
constexpr const char* kParticle = "Test/CelebrationParticle";

struct ParticleWorld {
    testing_support::TestWorld world;
    int made = 0;
    // Initialised from world, so it has to stay declared after it.
    GameObject* emitter = world.scene().createObject("Emitter");
    UICircularParticleSystem* system = nullptr;

    ParticleWorld() {
        // The template captures this, so it must not outlive the fixture; the destructor
        // unregisters it under the same key.
        platform::Resources::registerTemplate(kParticle, [this](GameObject& root) {
            ++made;
            root.AddComponent<platform::Image>();
            root.AddComponent<UICelebrationParticle>();
        });
        emitter->transform.localPosition = {100, 50, 0};
        system = emitter->AddComponent<UICircularParticleSystem>();
        system->particle = kParticle;
    }
    ~ParticleWorld() { platform::Resources::unregisterTemplate(kParticle); }
};
} // namespace

// About one particle in seven fixed steps, each made under the emitter at its centre; each flies off,
// fades and ends itself within its lifetime; switched off, the emitter makes none and clears the sky.
TEST(UICircularParticleSystem, MakesParticlesNowAndThenThatEndThemselves) {
    ParticleWorld p;
    p.world.stepSeconds(10);
    // Ten seconds hold 10 / 0.02 = 500 fixed steps, at about one in seven some 71 particles. As
    // they come by chance, anything within 30 percent passes, roughly 50 to 93.
    const float expected = 10 / 0.02f * UICircularParticleSystem::kChance;
    EXPECT_GT(p.made, expected * 0.7f);
    EXPECT_LT(p.made, expected * 1.3f);
    const size_t flying = p.emitter->childCount();
    EXPECT_GT(flying, 0u);
    EXPECT_LT(flying, static_cast<size_t>(p.made)) << "the early ones are gone";
    for (auto& child : p.emitter->children()) {
        auto* piece = child->GetComponent<UICelebrationParticle>();
        ASSERT_NE(piece, nullptr);
        EXPECT_LT(piece->age(), piece->lifetime());
    }

    p.system->setEnabled(false);
    const int before = p.made;
    p.world.stepSeconds(1);
    EXPECT_EQ(p.made, before);
    EXPECT_EQ(p.emitter->childCount(), 0u);
}

TEST(UICelebrationParticle, FliesOutFallsAndFades) {
    testing_support::TestWorld world;
    GameObject* piece = world.scene().createObject("Piece");
    auto* image = piece->AddComponent<platform::Image>();
    auto* flight = piece->AddComponent<UICelebrationParticle>();
    flight->palette = {platform::Color::rgb255(255, 0, 0)};
    // Equal bounds leave nothing to chance: the piece lives exactly 1 s. It is looked at 0.5 s in,
    // still opaque, at about 0.8 s, fading, and at about 1.1 s, when it is gone and its pointers
    // must no longer be used.
    flight->minLifetime = flight->maxLifetime = 1;
    world.step();
    EXPECT_EQ(image->color.r, 1);
    EXPECT_EQ(image->color.g, 0) << "coloured from the palette";
    world.stepSeconds(0.5f);
    EXPECT_GT(piece->transform.localPosition.xy().length(), 50) << "it flew out";
    EXPECT_FLOAT_EQ(image->color.a, 1);
    world.stepSeconds(0.3f);
    EXPECT_LT(image->color.a, 0.6f) << "fading";
    world.stepSeconds(0.3f);
    EXPECT_EQ(world.scene().Find("Piece"), nullptr) << "gone after its lifetime";
}
