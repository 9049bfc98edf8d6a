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
    Color markerCentre(int index) {
        GameObject* marker = w.game().SegmentsDisplay->gameObject()->child(static_cast<size_t>(index));
        return sdl.capture().at(platform::Canvas::canvasToScreen(marker->transform.position().xy()));
    }
};

bool neutral(Color c) {
    return c.b > c.g && c.r < 0.75f; // the score's purple, no gold
}
bool light(Color c) {
    return std::min({c.r, c.g, c.b}) > 0.6f;
}

} // namespace

TEST(GamePanelPicture, HiddenStonesDrawNothingAndAWonSegmentShowsItsPraiseAndAPlayedMarker) {
    Feedback::feedbacks_d.reset();
    PanelPictures p;
    ASSERT_TRUE(p.sdl.ok());
    Level level;
    level.Segments.push_back(LevelPlayWorld::segment(
        {"a"}, {LevelPlayWorld::stone("a", "1"), LevelPlayWorld::stone("b", "3,7")}, 10));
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

    // The ended segment's marker is a filled token, plainly not the empty one and no gold.
    ASSERT_TRUE(p.w.stepUntil(GameState::SegmentIdle, 4));
    p.picture();
    EXPECT_TRUE(neutral(p.markerCentre(0)));
    EXPECT_TRUE(light(p.markerCentre(1)));
    Feedback::feedbacks_d.reset();
}
