/*
 * Drives a hole button with a simulated pointer and counts which of its five event lists fire. The
 * Hole fixture starts a one-stone level and adds a counting listener to each list. The test then
 * goes through hovering, dragging, tapping, a late exit, locked play and a destroyed monster. The
 * totals are never reset, so each expected number includes the steps before it.
 */
#include "letters/MealWorld.h"

#include "letters/HoleButtonController.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"

#include <gtest/gtest.h>
#include <map>

namespace {
struct Hole {
    MealWorld w;
    HoleButtonController* hole = nullptr;
    std::map<std::string, int> heard;
    Hole() {
        w.play(MealWorld::level(MonsterInputType::Letter,
                                {LevelPlayWorld::segment({"a"}, {LevelPlayWorld::stone("a", "1")})}));
        w.world.step(2);
        hole = w.game().MonsterHoleButton->GetComponent<HoleButtonController>();
        using H = HoleButtonController;
        for (auto* list : {&hole->onPointerEnter, &hole->onPointerDown, &hole->onPointerExit,
                           &hole->onPointerUp, &hole->onPointerClick}) {
            const std::string name = list == &hole->onPointerEnter  ? "enter"
                                     : list == &hole->onPointerDown ? "down"
                                     : list == &hole->onPointerExit ? "exit"
                                     : list == &hole->onPointerUp   ? "up"
                                                                    : "click";
            // The listener captures this and counts into heard, so the fixture has to stay at the
            // address where it was built while the button can still fire.
            H::add(*list, {this, name, [this, name](auto&) { ++heard[name]; }});
        }
    }
    platform::Vec2 at() { return w.game().MonsterHoleButton->transform().position().xy(); }
};
} // namespace

TEST(HoleButtonController, PassesOnAPressAndADragComingInButNotAPointerPassingBy) {
    Hole h;
    auto* callout = h.w.callout();
    ASSERT_TRUE(callout);
    const platform::Vec2 away{500, -300};

    // Passing over the hole with no pressed pointer reaches no one.
    h.w.world.move(h.at());
    h.w.world.step();
    h.w.world.move(away);
    h.w.world.step();
    EXPECT_EQ(h.heard["enter"], 0);
    EXPECT_FALSE(h.w.world.logged("OnPointerEnter"));
    // Leaving is passed on even when the entry was not, which puts exits one ahead of entries from
    // here on.
    EXPECT_EQ(h.heard["exit"], 1);

    // A drag from elsewhere comes in and goes out again.
    h.w.world.press(away);
    h.w.world.step();
    h.w.world.move(h.at());
    h.w.world.step();
    EXPECT_EQ(h.heard["enter"], 1);
    EXPECT_TRUE(h.w.world.logged("OnPointerEnter"));
    EXPECT_TRUE(callout->IsMouseOver);
    h.w.world.move(away);
    h.w.world.step();
    EXPECT_EQ(h.heard["exit"], 2);
    h.w.world.release(away);
    h.w.world.step();

    // A tap on the hole itself.
    h.w.world.tap(h.at());
    EXPECT_EQ(h.heard["down"], 1);
    EXPECT_EQ(h.heard["up"], 1);
    EXPECT_EQ(h.heard["click"], 1);
    EXPECT_FALSE(callout->IsMouseOver);

    // The exit in the very frame of letting go is not passed on.
    platform::PointerEventData data;
    h.w.world.press(h.at());
    h.w.world.step();
    h.w.world.release(h.at());
    h.w.world.step();
    // Read after the release has been stepped, so that only the direct call below could change it.
    const int exits = h.heard["exit"];
    h.hole->OnPointerExit(data);
    EXPECT_EQ(h.heard["exit"], exits);

    // While play takes no touches nothing is passed on.
    h.w.game().IsInteractable = false;
    h.w.world.tap(h.at());
    // One down came from the tap and one from the press before the late exit, so the locked tap
    // has added nothing; the clicks add up the same way.
    EXPECT_EQ(h.heard["down"], 2);
    EXPECT_EQ(h.heard["click"], 2);

    // A monster that goes away stops listening.
    h.w.game().IsInteractable = true;
    h.w.world.scene().Destroy(callout->gameObject());
    h.w.world.step();
    // The entry left in each list is the fixture's own counter.
    EXPECT_EQ(h.hole->onPointerEnter.size(), 1u);
    EXPECT_EQ(h.hole->onPointerClick.size(), 1u);
}
