/*
 * Plays one long session in the full game scene and checks which panel or popup is showing after
 * each Escape. Every stage starts on the screen the one before left behind, so the order of the
 * stages matters. Steps the session can't go on without are asserted and end the test, while most
 * results of Escape are only expected, so one run can report several.
 */
#include "scene/GameSceneWorld.h"

#include "levelplay/GameplayController.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "screens/UIController.h"
#include "shared/GameState.h"

#include <gtest/gtest.h>

using platform::GameObject;

namespace {
// Escape, then a second for the popups and screens to settle.
void escape(GameSceneWorld& w) {
    // Queuing only hands the event over; it takes effect during the steps that follow. One press
    // is queued per call, so a second step back within that second would show as the wrong screen.
    w.backend().queue({platform::InputEvent::Type::BackKey});
    w.stepSeconds(1);
}
} // namespace

// A child at a keyboard goes back with Escape: a popup closes, a level pauses, the pause popup closes
// again, the choice of monster and the map step back towards the splash, and the splash stays. Each
// press does one of these, never two.
TEST(BackKeyScene, EscapeStepsBackOneScreenOrPopupAtATime) {
    GameSceneWorld w;
    UIController& f = w.flow();
    GameObject* profiles = f.SelectProfilePopup.get();
    escape(w);
    EXPECT_TRUE(w.settledOn(f.SplashPanel.get())) << "the splash has nowhere to go back to";

    ASSERT_TRUE(w.press(f.SplashPanel.get(), "Button - Play", [&] { return profiles->activeSelf(); }));
    escape(w);
    EXPECT_FALSE(profiles->activeSelf()) << "the first choice of profile closes as any popup does";
    EXPECT_TRUE(w.settledOn(f.SplashPanel.get()));

    ASSERT_TRUE(w.press(f.SplashPanel.get(), "Button - Play", [&] { return profiles->activeSelf(); }));
    ASSERT_TRUE(w.press(profiles, "Button - Profile 0", [&] { return w.settledOn(f.MapPanel.get()); }));
    escape(w);
    EXPECT_TRUE(w.settledOn(f.SplashPanel.get())) << "the map goes back to the splash";

    // Profile 0 was chosen above, so Play now leads straight to the map without asking again.
    ASSERT_TRUE(w.press(f.SplashPanel.get(), "Button - Play", [&] { return w.settledOn(f.MapPanel.get()); }));
    ASSERT_TRUE(w.press(f.MapPanel.get(), "Pin - Level 0",
                        [&] { return w.settledOn(f.MonsterSelectionPanel.get()); }));
    escape(w);
    EXPECT_TRUE(w.settledOn(f.MapPanel.get())) << "the choice of monster goes to the map, not further";

    ASSERT_TRUE(w.press(f.MapPanel.get(), "Pin - Level 0",
                        [&] { return w.settledOn(f.MonsterSelectionPanel.get()); }));
    ASSERT_TRUE(
        w.press(f.MonsterSelectionPanel.get(), "Touch Area", [&] { return w.settledOn(f.GamePanel.get()); }));
    GameplayController& game = *w.parts.game;
    // Waits at most 30 seconds, counted in sixtieths, for the thought bubble, since Start is
    // pressed from that state.
    for (float t = 0; t < 30 && game.State() != GameState::ThoughtBubbleAnimation; t += 1.0f / 60)
        w.step();
    ASSERT_TRUE(
        w.press(f.GamePanel.get(), "Button - Start", [&] { return game.State() == GameState::SegmentIdle; }));
    GameObject* pause = f.PausePopup.get();
    escape(w);
    EXPECT_TRUE(pause->activeSelf()) << "Escape in a level pauses it";
    EXPECT_TRUE(game.IsPausePopup());
    // Read once the pause has settled, so the two seconds that follow must leave it unchanged.
    const float countdown = game.CountdownCounter();
    w.stepSeconds(2);
    EXPECT_FLOAT_EQ(game.CountdownCounter(), countdown) << "the countdown waits";

    escape(w);
    EXPECT_FALSE(pause->activeSelf()) << "the pause popup closes and does not open again at once";
    EXPECT_TRUE(w.settledOn(f.GamePanel.get()));
    EXPECT_NE(game.CountdownCounter(), countdown) << "play goes on";

    escape(w);
    ASSERT_TRUE(pause->activeSelf());
    // Any open popup other than the pause popup will do, which waits out the moment when none is
    // open or the pause popup still is.
    ASSERT_TRUE(w.press(pause, "Button - Map", [&] { return f.OpenPopup() && f.OpenPopup() != pause; }));
    GameObject* confirmation = f.OpenPopup();
    escape(w);
    EXPECT_FALSE(confirmation->activeSelf()) << "the confirmation cancels";
    EXPECT_TRUE(w.settledOn(f.GamePanel.get())) << "and the child stays in the level";
}
