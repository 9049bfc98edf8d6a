// The finger trail and the touch ripple, driven by the pointer through the engine's input.
#include "ambient/AmbientPieces.h"
#include "ambient/MouseFollower.h"
#include "ambient/PointerCircle.h"
#include "ambient/PointerCircleOnPress.h"
#include "levelplay/GameplayController.h"
#include "platform/GameObject.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using platform::GameObject;
using platform::Vec2;

namespace {
constexpr float kFrame = 1.0f / 60;

struct TrailWorld {
    testing_support::TestWorld world;
    GameObject* root = world.scene().createObject("Screen");
    GameObject* layer = AmbientPieces::fingerTrail(*root, 5);
    GameObject* follower = layer->FindChild("Follower");
    GameObject* ring = layer->FindChild("TouchCircle", true);
    MouseFollower* trail = follower->GetComponent<MouseFollower>();
    platform::ParticleSystem* dots = follower->GetComponent<platform::ParticleSystem>();
    platform::Image* dot = follower->GetComponent<platform::Image>();

    Vec2 at() const { return follower->transform.localPosition.xy(); }
    float depth() const { return follower->transform.localPosition.z; }
    // The pointer moves a little every frame for `frames` frames from `from`.
    void sweep(Vec2 from, int frames) {
        for (int i = 0; i < frames; ++i) {
            world.move(from + Vec2{static_cast<float>(i) * 6, 0});
            world.step(1, kFrame);
        }
    }
};
} // namespace

// Hidden until the pointer first moves; then under the pointer, leaving fading dots behind it; after a
// second at rest it hides and the dots die out; the next move brings it back at once.
TEST(MouseFollower, FollowsThePointerAndHidesWhenItRests) {
    TrailWorld t;
    ASSERT_NE(t.trail, nullptr);
    t.world.step(10, kFrame);
    EXPECT_FALSE(t.trail->shown()) << "where the pointer was when the screen opened is no move";
    EXPECT_FALSE(t.dot->enabled());

    t.sweep({-300, 100}, 20);
    EXPECT_TRUE(t.trail->shown());
    EXPECT_EQ(t.depth(), MouseFollower::kShownDepth);
    EXPECT_TRUE(t.dot->enabled());
    EXPECT_NEAR(t.at().x, -300 + 19 * 6, 0.5f);
    EXPECT_NEAR(t.at().y, 100, 0.5f);
    EXPECT_GE(t.dots->particleCount(), 3u) << "dots left behind";
    // The dots stay where they were dropped: the oldest is well behind the finger.
    float behind = 0;
    for (const auto& p : t.dots->particles())
        behind = std::max(behind, t.at().x - p.position.x);
    EXPECT_GT(behind, 30);

    t.world.step(30, kFrame); // half a second at rest: still shown, the dots fade out
    EXPECT_TRUE(t.trail->shown());
    EXPECT_NEAR(t.trail->Counter, 30 * kFrame, 1e-4f);
    EXPECT_EQ(t.dots->particleCount(), 0u);
    t.world.step(31, kFrame);
    EXPECT_FALSE(t.trail->shown()) << "a second at rest";
    EXPECT_EQ(t.depth(), MouseFollower::kHiddenDepth);
    EXPECT_FALSE(t.dot->enabled());

    t.world.move({200, -50});
    t.world.step(1, kFrame);
    EXPECT_TRUE(t.trail->shown());
    EXPECT_NEAR(t.at().x, 200, 0.5f);
    EXPECT_EQ(t.trail->Counter, 0);
}

// While level play is paused the trail goes out of view where it was and leaves nothing behind.
TEST(MouseFollower, HidesWhilePlayIsPaused) {
    TrailWorld t;
    auto* game = t.world.scene().createObject("Gameplay")->AddComponent<GameplayController>();
    game->LoadLevelsOnStart = false;
    t.sweep({0, 0}, 10);
    ASSERT_TRUE(t.trail->shown());
    const Vec2 before = t.at();

    struct Case {
        bool bonus, popup;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        game->IsPause = c.bonus;
        game->IsPausePopup(c.popup);
        t.sweep({100, 100}, 10);
        EXPECT_FALSE(t.trail->shown());
        EXPECT_EQ(t.at(), before) << "keeps its place";
        EXPECT_FALSE(t.dots->isEmitting());
    }
    game->IsPause = false;
    game->IsPausePopup(false);
    t.sweep({100, 100}, 2);
    EXPECT_TRUE(t.trail->shown());
}

// The ring grows by SizeMultiplier and fades by AlphaMultiplier a second and switches itself off once
// its alpha is exactly 0.
TEST(PointerCircle, ExpandsFadesAndSwitchesOff) {
    testing_support::TestWorld world;
    GameObject* ring = world.scene().createObject("Ring");
    auto* group = ring->AddComponent<platform::CanvasGroup>();
    ring->AddComponent<PointerCircle>();
    struct Case {
        int frames; // of 0.1 s
        float scale, alpha;
        bool on;
    };
    const Case cases[] = {{1, 1.2f, 0.925f, true},
                          {5, 2, 0.625f, true},
                          {13, 3.6f, 0.025f, true},
                          {14, 3.8f, 0, false},
                          {20, 3.8f, 0, false}};
    int done = 0;
    for (const Case& c : cases) {
        world.step(c.frames - done, 0.1f);
        done = c.frames;
        EXPECT_NEAR(ring->transform.localScale.x, c.scale, 1e-4f) << c.frames;
        EXPECT_NEAR(ring->transform.localScale.y, c.scale, 1e-4f) << c.frames;
        EXPECT_EQ(ring->transform.localScale.z, 1);
        EXPECT_NEAR(group->alpha, c.alpha, 1e-4f) << c.frames;
        EXPECT_EQ(ring->activeSelf(), c.on) << c.frames;
    }
}

// Each touch starts the ring afresh under the finger, even before the last one has faded.
TEST(PointerCircleOnPress, StartsTheRingWhereTheFingerGoesDown) {
    TrailWorld t;
    EXPECT_FALSE(t.ring->activeSelf());
    t.world.press({120, -80});
    t.world.step(1, kFrame);
    ASSERT_TRUE(t.ring->activeSelf());
    EXPECT_NEAR(t.ring->transform.localPosition.x, 120, 0.5f);
    EXPECT_NEAR(t.ring->transform.localPosition.y, -80, 0.5f);
    t.world.release({120, -80});
    t.world.step(30, kFrame);
    EXPECT_GT(t.ring->transform.localScale.x, 1.9f);

    t.world.press({-200, 40});
    t.world.step(1, kFrame);
    EXPECT_NEAR(t.ring->transform.localPosition.x, -200, 0.5f);
    EXPECT_LT(t.ring->transform.localScale.x, 1.1f) << "started again";
    EXPECT_GT(t.ring->GetComponent<platform::CanvasGroup>()->alpha, 0.9f);
    t.world.release({-200, 40});
    t.world.step(90, kFrame);
    EXPECT_FALSE(t.ring->activeSelf()) << "faded away";
}
