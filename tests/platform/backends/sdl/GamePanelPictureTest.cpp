#include "levelplay/LevelPlayWorld.h"

#include "levelplay/Feedback.h"
#include "levelplay/UISegmentsDisplay.h"
#include "platform/backends/sdl/ScenePictures.h"
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using platform::Color;
using platform::GameObject;
using platform::SdlBackend;

namespace {

// The game panel of the headless world drawn offscreen, as the child would see it.
struct PanelPictures {
    LevelPlayWorld w;
    testing_support::ScenePictures pictures{"GamePanel"};
    platform::SdlBackend& sdl = pictures.sdl;

    SdlBackend::Pixels picture() { return pictures.take(w.world.scene()); }
    static constexpr auto changed = testing_support::ScenePictures::changed;
    GameObject* marker(int index) {
        return w.game().SegmentsDisplay->gameObject()->child(static_cast<size_t>(index));
    }
    // A point of a marker, `up` of its height above its middle.
    Color markerAt(int index, float up = 0) {
        GameObject* m = marker(index);
        const platform::Vec2 centre = platform::Canvas::canvasToScreen(m->transform.position().xy());
        const float height = m->transform.size.y * m->transform.lossyScale().y;
        return sdl.capture().at({centre.x, centre.y + up * height}); // screen points run upwards
    }
    // Whether the marker covers that point: the picture there changes when the marker is hidden.
    bool covers(int index, float up) {
        picture();
        const Color shown = markerAt(index, up);
        marker(index)->SetActive(false);
        picture();
        const Color hidden = markerAt(index, up);
        marker(index)->SetActive(true);
        return std::abs(shown.r - hidden.r) + std::abs(shown.g - hidden.g) + std::abs(shown.b - hidden.b) >
               0.1f;
    }
};

bool gold(Color c) {
    return c.r > 0.85f && c.g > 0.55f && c.r - c.b > 0.25f;
}
bool grey(Color c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 0.12f && c.g < 0.75f && c.g > 0.4f;
}
bool light(Color c) {
    return std::min({c.r, c.g, c.b}) > 0.6f;
}

} // namespace

TEST(GamePanelPicture, HiddenStonesDrawNothingAndEachEndedSegmentsMarkerShowsHowItWent) {
    Feedback::feedbacks_d.reset();
    PanelPictures p;
    ASSERT_TRUE(p.sdl.ok());
    Level level;
    level.Segments.push_back(LevelPlayWorld::segment(
        {"a"}, {LevelPlayWorld::stone("a", "1"), LevelPlayWorld::stone("b", "3,7")}, 10));
    level.Segments.push_back(LevelPlayWorld::segment({"a"}, {}, 2));
    level.Segments.push_back(LevelPlayWorld::segment({"a"}, {}, 10));
    p.w.setLevel(0, level);
    p.w.world.step();
    p.w.game().LoadLevel(0);
    for (int frame = 0; frame < 120 && p.w.letters().size() < 2; ++frame)
        p.w.world.step();
    ASSERT_EQ(p.w.letters().size(), 2u);

    // Waiting stones, in the hole and on their path: the playground looks as if they were not there.
    auto withStones = p.picture();
    GameObject* letters = p.w.game().LettersPanel.get();
    letters->SetActive(false);
    auto without = p.picture();
    letters->SetActive(true);
    EXPECT_EQ(PanelPictures::changed(withStones, without, {}, {1280, 800}), 0);

    ASSERT_TRUE(p.w.stepUntil(GameState::SegmentIdle, 3));
    p.w.world.stepSeconds(1.5f);
    p.w.letterShowing("a")->Select();
    p.w.game().CollectLettersToMonster(nullptr);
    ASSERT_TRUE(p.w.stepUntil(GameState::SegmentWinAnimation, 2));
    p.w.world.stepSeconds(1);

    // The praise picture covers the middle of the playground.
    auto* feedback = p.w.parts.panel->GetComponentInChildren<Feedback>();
    ASSERT_NE(feedback, nullptr);
    auto praised = p.picture();
    feedback->gameObject()->SetActive(false);
    auto unpraised = p.picture();
    feedback->gameObject()->SetActive(true);
    const platform::Vec2 badge = feedback->transform().position().xy();
    EXPECT_GT(PanelPictures::changed(praised, unpraised, badge, {400, 240}), 400 * 240 * 8 / 10);

    // The won segment's marker is a gold star; the one still to play an empty ring.
    ASSERT_TRUE(p.w.stepUntil(GameState::SegmentIdle, 4));
    p.picture();
    EXPECT_TRUE(gold(p.markerAt(0)));
    EXPECT_TRUE(light(p.markerAt(1)));
    // Nobody plays the second: its marker is a flat grey stone, no prize. The two differ in shape as well
    // as in colour: the star reaches up to the marker's top, the stone lies low and the sky shows there.
    ASSERT_TRUE(p.w.stepUntil(GameState::EndSegment, 4));
    ASSERT_TRUE(p.w.stepUntil(GameState::SegmentIdle, 3));
    p.picture();
    EXPECT_TRUE(grey(p.markerAt(1)));
    EXPECT_TRUE(gold(p.markerAt(0)));
    EXPECT_TRUE(light(p.markerAt(2)));
    EXPECT_TRUE(p.covers(0, 0.22f));
    EXPECT_FALSE(p.covers(1, 0.22f));
    Feedback::feedbacks_d.reset();
}

TEST(GamePanelPicture, TheTickWheelsAreFlowersThatVisiblyTurnAsTheTimeRuns) {
    PanelPictures p;
    ASSERT_TRUE(p.sdl.ok());
    Level level;
    level.Segments.push_back(LevelPlayWorld::segment({"a"}, {LevelPlayWorld::stone("a", "1")}, 10));
    p.w.setLevel(0, level);
    p.w.world.step();
    p.w.game().LoadLevel(0);
    ASSERT_TRUE(p.w.stepUntil(GameState::SegmentIdle, 3));
    for (GameObject* wheel : {p.w.game().timerTicks1.get(), p.w.game().timerTicks2.get()}) {
        const platform::Vec2 at = wheel->transform.position().xy();
        const platform::Vec2 size = wheel->transform.size * wheel->transform.lossyScale().x;
        const auto before = p.picture();
        // A flower's warm heart, where a gear had its dark axle hole.
        const Color heart = before.at(platform::Canvas::canvasToScreen(at));
        EXPECT_TRUE(heart.r > 0.9f && heart.g > 0.6f && heart.b < 0.5f) << wheel->name;
        p.w.world.step(8);
        EXPECT_GT(PanelPictures::changed(before, p.picture(), at, size), int(size.x * size.y / 20))
            << wheel->name;
    }
}
