/*
 * Drives a ChildHand frame by frame against a headless backend and reads back the pointer events
 * it injects. A gesture is queued first as waits, presses, moves and releases, and nothing happens
 * until step is called with a frame time. Targets are functions returning an optional point, so a
 * test can move or withdraw them while the gesture runs. The cases cover pacing, a target that
 * vanishes and a way that is blocked for a time.
 */
#include "autoplay/ChildHand.h"

#include "platform/EventSystem.h"
#include "platform/backends/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

using platform::InputEvent;
using platform::Vec2;

TEST(ChildHandTest, AGestureIsOneEventAFrameAndTheFingerNeverJumps) {
    platform::HeadlessBackend screen;
    ChildHand hand(screen, 600);
    // At 60 frames a second 0.1 s is six frames, and the press shares the sixth, which leaves five
    // frames without an event.
    hand.wait(0.1f);
    hand.press([] { return std::optional<Vec2>(Vec2{300, 0}); });
    hand.moveTo([] { return std::optional<Vec2>(Vec2{-300, 0}); });
    hand.release();

    std::vector<InputEvent> events;
    int frames = 0;
    // The frame limit turns a gesture that never finishes into a failed check instead of a hanging
    // test.
    while (hand.busy() && frames < 1000) {
        hand.step(1.0f / 60);
        ++frames;
        std::vector<InputEvent> frame;
        screen.pollEvents(frame);
        EXPECT_LE(frame.size(), 1u) << frames;
        events.insert(events.end(), frame.begin(), frame.end());
    }
    ASSERT_GE(events.size(), 3u);
    // The press comes in the frame that completes the 0.1 s of waiting.
    EXPECT_EQ(frames - static_cast<int>(events.size()), 5);
    EXPECT_EQ(events.front().type, InputEvent::Type::PointerDown);
    EXPECT_EQ(events.back().type, InputEvent::Type::PointerUp);
    EXPECT_EQ(platform::EventSystem::screenToCanvas(events.back().position), (Vec2{-300, 0}));
    // 600 canvas units a second: at most 10 a frame, so the 600 units take a second.
    const float perFrame = Vec2::distance(platform::EventSystem::canvasToScreen({0, 0}),
                                          platform::EventSystem::canvasToScreen({10.01f, 0}));
    // Events carry screen positions, so the limit is converted to screen units as well; 10.01 in
    // place of 10 leaves room for rounding.
    for (size_t i = 1; i < events.size(); ++i)
        EXPECT_LE(Vec2::distance(events[i].position, events[i - 1].position), perFrame) << i;
    // 600 units at 10 a frame make 60 moves, and the press and the release bring it to 62.
    EXPECT_NEAR(static_cast<double>(events.size()), 62, 2);
}

TEST(ChildHandTest, AStoneThatIsGoneEndsTheGestureWithTheFingerLifted) {
    platform::HeadlessBackend screen;
    ChildHand hand(screen);
    bool there = true;
    hand.press([] { return std::optional<Vec2>(Vec2{0, 0}); });
    // The target captures the flag by reference, so clearing it between two steps withdraws the
    // stone in the middle of the move.
    hand.moveTo([&]() -> std::optional<Vec2> {
        return there ? std::optional<Vec2>(Vec2{400, 0}) : std::nullopt;
    });
    hand.moveTo([] { return std::optional<Vec2>(Vec2{-400, 0}); });
    hand.release();
    hand.step(1.0f / 60);
    hand.step(1.0f / 60);
    there = false; // merged away: the finger goes on to the next target
    hand.step(1.0f / 60);
    EXPECT_TRUE(hand.busy());
    EXPECT_LT(hand.position().x, 100);
    // Aborting has to lift a pressed finger at once and drop what is still queued: no further step
    // is made before the checks.
    hand.abort();
    std::vector<InputEvent> events;
    screen.pollEvents(events);
    EXPECT_EQ(events.back().type, InputEvent::Type::PointerUp);
    EXPECT_FALSE(hand.busy());
    EXPECT_FALSE(hand.down());
}

TEST(ChildHandTest, WithoutAWayTheFingerKeepsStillUntilOneOpens) {
    platform::HeadlessBackend screen;
    ChildHand hand(screen);
    bool open = false;
    hand.press([] { return std::optional<Vec2>(Vec2{0, 0}); });
    const ChildHand::Target across = [] { return std::optional<Vec2>(Vec2{200, 0}); };
    // The second function plans the way as a list of corners: an empty list means no way for now,
    // and a list with just the goal means straight ahead.
    hand.moveTo(across, [&](Vec2, Vec2 to) { return open ? std::vector<Vec2>{to} : std::vector<Vec2>{}; });
    hand.release();
    std::vector<InputEvent> events;
    hand.step(1.0f / 60);
    screen.pollEvents(events);
    ASSERT_EQ(events.size(), 1u); // the press
    for (int i = 0; i < 30; ++i)
        hand.step(1.0f / 60);
    events.clear();
    screen.pollEvents(events);
    // Not even a move on the spot: the stone under a still finger is dragged over nothing.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(hand.position(), (Vec2{0, 0}));
    EXPECT_TRUE(hand.down());
    open = true;
    // Once the way is open the move resumes by itself, and 200 units fit into these 60 frames.
    for (int i = 0; i < 60 && hand.busy(); ++i)
        hand.step(1.0f / 60);
    EXPECT_FALSE(hand.busy());
    EXPECT_EQ(hand.position(), (Vec2{200, 0}));
}
