/*
 * Plays a level of one segment and checks how a stone behaves from its show-up to its removal:
 * flight, path, delay, hiding, trembling, merging and tint. Play sets the level up and brings the
 * game to the start of play; the tests then advance the world by frames or seconds and read state,
 * position or colour back from the controller. Time passes in the steps a test asks for, so
 * positions read around a known number of frames give a speed. Pointer and drag handlers are
 * called on the stone itself, not through the world's input.
 */
#include "levelplay/LevelPlayWorld.h"

#include "content/GameplaySettings.h"
#include "content/Stone.h"
#include "letters/MonsterCalloutController.h"
#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

#include <cmath>
#include <gtest/gtest.h>

using platform::Vec2;
using LS = LetterController::LetterState;

namespace {

// One segment of 20 seconds with the given stones; steps until play starts.
struct Play {
    LevelPlayWorld w;
    // The segment requires only "a", whatever stones are passed, so stones with another value are
    // unasked ones. Stepping stops at SegmentIdle, and the times in the tests count from there.
    explicit Play(std::vector<Stone> stones, MonsterInputType kind = MonsterInputType::Letter) {
        Level level;
        level.monsterInputType = kind;
        level.Segments.push_back(LevelPlayWorld::segment({"a"}, std::move(stones), 20));
        w.setLevel(0, level);
        w.world.step();
        w.game().LoadLevel(0);
        w.stepUntil(GameState::SegmentIdle, 2);
        // The monster shows its first stone one interval after play starts; these tests take it at once.
        if (auto* monster = w.game().CurrentActive.get()) monster->ShowupLetter();
    }
    // Only for a stone that is on screen: letterShowing gives null for one that has gone, and the
    // result is dereferenced here. Tests that expect a stone to be gone ask letterShowing
    // themselves.
    LetterController& letter(const std::string& value) { return *w.letterShowing(value); }
    Vec2 at(const std::string& value) { return letter(value).transform().position().xy(); }
    static float distance(Vec2 a, Vec2 b) { return Vec2::distance(a, b); }
};

} // namespace

TEST(LetterControllerTest, SingleStoneFliesFromTheLauncherAndIsTouchableOnlyAtItsPoint) {
    Play p({LevelPlayWorld::stone("a", "5")});
    LetterController& a = p.letter("a");
    EXPECT_EQ(a.State(), LS::Showup);
    EXPECT_NEAR(a.transform().localScale.x, 0.01f, 0.02f) << "tiny when it shows up";
    EXPECT_EQ(p.at("a"), p.w.game().LauncherPoint);
    p.w.world.stepSeconds(0.21f); // the show-up burst's half
    ASSERT_EQ(a.State(), LS::Idle);
    const Vec2 from = p.at("a");
    // Six frames of 0.02 s make 0.12 s of flight; at a speed of 1000 that is 120 units, give or
    // take one.
    p.w.world.step(6, 0.02f);
    EXPECT_NEAR(p.distance(from, p.at("a")), 6 * 0.02f * GameplaySettings::LetterStationingSpeed, 1);
    EXPECT_FALSE(a.isActive);
    // A press during the flight is ignored while isActive is false. The same call after arrival
    // selects the stone.
    a.OnPointerDown(nullptr);
    EXPECT_NE(a.State(), LS::Selected) << "not yet arrived";
    p.w.world.stepSeconds(1);
    EXPECT_LT(p.distance(p.at("a"), GamePanelScene::spawnPoint(5)), 5.f);
    EXPECT_TRUE(a.isActive);
    a.OnPointerDown(nullptr);
    EXPECT_EQ(a.State(), LS::Selected);
}

// Several ids in the position string make a path: the stone starts on the first point, not at the
// launcher, and heads for the others in turn. With loop on, the targets run 4, 9, 2, 4; with it
// off, they end at 2.
TEST(LetterControllerTest, PathStoneTravelsItsPointsInOrderAndLoopsOrStays) {
    for (bool loop : {false, true}) {
        Stone s = LevelPlayWorld::stone("a", "4,9,2");
        s.speed = 500;
        s.loop = loop;
        Play p({s});
        EXPECT_EQ(p.at("a"), GamePanelScene::spawnPoint(4)) << "shows up on its first point";
        p.w.world.stepSeconds(0.25f);
        EXPECT_TRUE(p.letter("a").isActive) << "touchable from its first frame of movement";
        // The points it heads for, in order.
        auto idOf = [](Vec2 at) {
            for (int id : {4, 9, 2})
                if (Vec2::distance(at, GamePanelScene::spawnPoint(id)) < 1) return id;
            // A target away from the path's points gets an entry of its own in the list instead of
            // passing for one of them.
            return -1;
        };
        // Begins with 4 because the stone shows up there. A target is added only when it differs
        // from the last one, so the many frames spent on one leg leave a single entry.
        std::vector<int> targets{4};
        for (int frame = 0; frame < 300; ++frame) {
            p.w.world.step();
            int id = idOf(p.letter("a").mTargetPosition().xy());
            if (id != targets.back()) targets.push_back(id);
        }
        if (loop) {
            // Fatal, because the next check takes an iterator four entries in, which a shorter
            // list does not have.
            ASSERT_GE(targets.size(), 4u);
            EXPECT_EQ(std::vector<int>(targets.begin(), targets.begin() + 4), (std::vector<int>{4, 9, 2, 4}));
        } else {
            EXPECT_EQ(targets, (std::vector<int>{4, 9, 2}));
            // A stone counts as arrived within 5 units of a point and stops there.
            EXPECT_LT(Vec2::distance(p.at("a"), GamePanelScene::spawnPoint(2)), 5.f)
                << "stays on its last point";
        }
    }
}

TEST(LetterControllerTest, SlowMotionHalvesEveryStonesSpeed) {
    Play p({LevelPlayWorld::stone("a", "3"), LevelPlayWorld::stone("b", "0,1")});
    p.w.world.stepSeconds(0.6f); // both shown, one flying in, one on its path
    // Set before the positions are read, so the whole measured stretch is slowed.
    p.w.game().slowBoosterDuration = 5;
    const Vec2 a0 = p.at("a"), b0 = p.at("b");
    // A tenth of a second in all: the stone flying in covers 50 units instead of 100, the one on
    // its path 12.5 instead of 25.
    p.w.world.step(5, 0.02f);
    EXPECT_NEAR(p.distance(a0, p.at("a")), 5 * 0.02f * 1000 / 2, 1);
    EXPECT_NEAR(p.distance(b0, p.at("b")), 5 * 0.02f * 250 / 2, 1);
}

TEST(LetterControllerTest, DelayInHoldsTheStoneStill) {
    Stone s = LevelPlayWorld::stone("a", "5");
    s.delayIn = 1;
    Play p({s});
    // Just short of the one second of delayIn. The next second leaves time for the show-up and the
    // flight as well, so the stone is touchable at 1.9 s.
    p.w.world.stepSeconds(0.9f);
    EXPECT_EQ(p.at("a"), p.w.game().LauncherPoint);
    EXPECT_FALSE(p.letter("a").isActive);
    p.w.world.stepSeconds(1);
    EXPECT_TRUE(p.letter("a").isActive);
}

TEST(LetterControllerTest, HidingBlinksOrVanishesAtOnceAndADragStopsTheBlink) {
    // One stone for each rule: "n" sets no hideAfter and stays, "o" goes when its second is up,
    // and "b" blinks first because hideAfterBlinks is set.
    Stone never = LevelPlayWorld::stone("n", "1");
    Stone atOnce = LevelPlayWorld::stone("o", "2");
    atOnce.hideAfter = 1;
    Stone blinks = LevelPlayWorld::stone("b", "3");
    blinks.hideAfter = 1;
    blinks.hideAfterBlinks = 2;
    Play p({never, atOnce, blinks});
    p.w.world.stepSeconds(1.5f);
    EXPECT_EQ(p.w.letterShowing("o"), nullptr) << "switched off at once";
    LetterController& b = p.letter("b");
    EXPECT_TRUE(b.isBlinking);
    auto* group = b.getCanvasGroup();
    ASSERT_NE(group, nullptr);
    // Hold it: the blink stops with the alpha where it was.
    p.w.world.stepSeconds(0.3f);
    b.OnBeginDrag(nullptr);
    // A frame goes by before the alpha is read, so it is the value the drag left behind. Below 1,
    // it was caught part-way through a blink and not put back to full.
    p.w.world.step();
    const float held = group->alpha;
    EXPECT_LT(held, 1.f);
    p.w.world.stepSeconds(3);
    EXPECT_FLOAT_EQ(group->alpha, held);
    b.OnEndDrag(nullptr);
    p.w.world.stepSeconds(6);
    EXPECT_EQ(p.w.letterShowing("b"), nullptr) << "the full blink ran again and it went out";
    EXPECT_NE(p.w.letterShowing("n"), nullptr);
}

TEST(LetterControllerTest, ReleaseSnapsBackAndAlwaysEndsIdle) {
    Play p({LevelPlayWorld::stone("a", "5"), LevelPlayWorld::stone("b", "0,3")});
    p.w.world.stepSeconds(1.5f);
    LetterController& a = p.letter("a");
    const Vec2 home = p.at("a");
    a.OnPointerDown(nullptr);
    a.OnBeginDrag(nullptr);
    // Moved by hand in place of drag events. No frame is stepped before the checks, so UnSelect
    // itself has to bring the stone home.
    a.transform().setPosition({100, 100, 0});
    a.UnSelect();
    EXPECT_EQ(a.State(), LS::Idle);
    EXPECT_EQ(p.at("a"), home) << "a stationary stone goes back to its spawn point";

    // A trembling stone is snapped back and stops trembling; a path stone never trembles.
    a.SetState(LS::Warning);
    EXPECT_EQ(a.State(), LS::Warning);
    p.w.world.step(3);
    a.UnSelect();
    EXPECT_EQ(a.State(), LS::Idle);
    EXPECT_EQ(p.at("a"), home);
    LetterController& b = p.letter("b");
    // Two ids make this a path stone; asked for Warning, it is Idle right after the call.
    b.SetState(LS::Warning);
    EXPECT_EQ(b.State(), LS::Idle);
}

TEST(LetterControllerTest, TheAskedStoneTremblesInTheSecondHalfOneAtATime) {
    // Two stones carry the asked "a" and one does not, which tells apart "only one trembles" and
    // "only an asked one trembles".
    Play p(
        {LevelPlayWorld::stone("a", "5"), LevelPlayWorld::stone("a", "6"), LevelPlayWorld::stone("b", "7")});
    p.w.world.stepSeconds(1.5f);
    auto warning = [&] {
        int n = 0;
        for (auto* l : p.w.letters())
            n += l->State() == LS::Warning ? 1 : 0;
        return n;
    };
    EXPECT_EQ(warning(), 0);
    // Half of 20 seconds is 10, so 10.5 is just inside the second half. The state changes with the
    // next step, not with this call.
    p.w.game().CountdownCounter(10.5f); // of 20
    p.w.world.step();
    ASSERT_EQ(warning(), 1);
    LetterController* trembling = nullptr;
    for (auto* l : p.w.letters())
        if (l->State() == LS::Warning) trembling = l;
    EXPECT_EQ(trembling->stone()->value, "a");
    const Vec2 home = trembling->transform().position().xy();
    float farthest = 0;
    // Forty frames give about 20 moves. One unit on both axes is about 1.41, so the stone gets at
    // most some 28 units away, well under the limit of 60.
    for (int i = 0; i < 40; ++i) {
        p.w.world.step();
        farthest = std::max(farthest, Vec2::distance(home, trembling->transform().position().xy()));
    }
    EXPECT_EQ(warning(), 1);
    EXPECT_GT(farthest, 0.f);
    EXPECT_LT(farthest, 40 * 1.5f) << "a random walk of at most one unit per axis every second frame";

    // The freeze holds the counter, but the checks still run; a reset counter clears the flag.
    p.w.game().isFreezeTimer = true;
    // Read afresh, since the counter has gone on from 10.5 during the steps above.
    const float frozen = p.w.game().CountdownCounter();
    p.w.world.step(10);
    EXPECT_FLOAT_EQ(p.w.game().CountdownCounter(), frozen);
    // The freeze is still on, so the counter stays at 0, in the first half, when the next check
    // runs.
    p.w.game().CountdownCounter(0);
    p.w.world.step();
    EXPECT_EQ(warning(), 0);
    // Released, it goes back to its spawn point.
    trembling->SetState(LS::Warning);
    trembling->UnSelect();
    EXPECT_EQ(trembling->State(), LS::Idle);
    EXPECT_EQ(trembling->transform().position().xy(), home);
}

TEST(LetterControllerTest, MergesGrowTheStoneUntilBothSidesPassTheMaximum) {
    Play p({LevelPlayWorld::stone("a", "5")});
    p.w.world.stepSeconds(1.5f);
    LetterController& a = p.letter("a");
    std::vector<float> scales;
    // Each merge gets 0.2 s to finish growing before its scale is read. The first brings the stone
    // to 1.2, the second multiplies that by 1.1 to reach 1.32.
    for (int i = 0; i < 16; ++i) {
        a.addSubLetter();
        p.w.world.stepSeconds(0.2f);
        scales.push_back(a.transform().localScale.x);
    }
    EXPECT_EQ(a.numSubLetters, 16);
    EXPECT_NEAR(scales[0], 1.2f, 1e-3);
    EXPECT_NEAR(scales[1], 1.32f, 1e-3);
    const float top = scales.back();
    EXPECT_LE(top, GameplaySettings::LetterComboMaxScale);
    // The final size lies within about 3 percent of the maximum: for a maximum of 2, between 1.94
    // and 2.
    EXPECT_GT(top, GameplaySettings::LetterComboMaxScale / 1.03f);
    EXPECT_FLOAT_EQ(scales[scales.size() - 2], top) << "later merges count but keep the size";
}

TEST(LetterControllerTest, WinningMakesTheStonesLeaveWithTheirDisappearClip) {
    Play p({LevelPlayWorld::stone("a", "5"), LevelPlayWorld::stone("b", "6")});
    p.w.world.stepSeconds(1);
    // Called directly, so no stone has to be fed to win.
    p.w.game().ShowSegmentWinAnimation();
    p.w.world.step(6);
    for (auto* l : p.w.letters())
        EXPECT_EQ(l->State(), LS::Disapear);
    p.w.world.stepSeconds(0.5f);
    EXPECT_TRUE(p.w.letters().empty()) << "the clip's last frame removes each stone";
}

TEST(LetterControllerTest, TheIceTintTurnsTheStoneBlueForFourSecondsAndBackToWhite) {
    Play p({LevelPlayWorld::stone("a", "5")});
    LetterController& a = p.letter("a");
    auto* image = a.gameObject()->GetComponentInChildren<platform::Image>(true);
    ASSERT_NE(image, nullptr);
    const platform::Color ice{0.8f, 0.8f, 1, 1};
    // A change ends on the last frame before its end, a frame's step short of the colour.
    auto near = [](platform::Color x, platform::Color y) {
        return std::abs(x.r - y.r) < 0.01f && std::abs(x.g - y.g) < 0.01f && std::abs(x.b - y.b) < 0.01f;
    };
    a.StartIceEffect();
    p.w.world.step();
    // Taken one frame into the effect as the starting colour. From a red of 1 towards 0.8, halfway
    // is 0.9.
    const platform::Color before = image->color;
    // Half a second into the change: halfway there.
    p.w.world.stepSeconds(0.5f);
    EXPECT_NEAR(image->color.r, (before.r + ice.r) / 2, 0.05f);
    // Now 1.5 s in, with the change to ice over. The later checks fall at 3.5 s, within the hold,
    // and at 5.5 s, after the change back.
    p.w.world.stepSeconds(1);
    EXPECT_TRUE(near(image->color, ice));
    p.w.world.stepSeconds(2);
    EXPECT_TRUE(near(image->color, ice)) << "it holds for four seconds from the start";
    p.w.world.stepSeconds(2);
    EXPECT_TRUE(near(image->color, platform::Color::white()));
}
