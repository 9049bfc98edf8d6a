/*
 * Checks the segment markers by letting Init() lay them out and Fill() swap their pictures, then
 * reading position, size and sprite back from the child objects. The Row fixture owns the world,
 * and the display it points to lives in that world's scene. Picture sets are pushed before Init()
 * runs, because the sprites expected right after it come from them.
 */
#include "levelplay/UISegmentsDisplay.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using platform::Image;

namespace {
struct Row {
    testing_support::TestWorld world;
    UISegmentsDisplay* display = nullptr;
    explicit Row(int pictures) {
        auto* canvas = world.scene().createObject("Canvas");
        canvas->AddComponent<platform::Canvas>();
        auto* row = world.scene().createObject("Segments", canvas);
        row->transform.size = {225, 40};
        display = row->AddComponent<UISegmentsDisplay>();
        // The number in each name makes a sprite tell both its marker and its state: set 1 is
        // empty1, full1 and lost1.
        for (int i = 0; i < pictures; ++i)
            display->segmentsDisplays.push_back(
                {"empty" + std::to_string(i), "full" + std::to_string(i), "lost" + std::to_string(i)});
    }
    std::vector<platform::GameObject*> markers() {
        std::vector<platform::GameObject*> out;
        // After a second Init() the old markers stay among the children until the next step, so
        // those being destroyed are skipped.
        for (auto& c : display->gameObject()->children())
            if (!c->isDestroying()) out.push_back(c.get());
        return out;
    }
};
} // namespace

TEST(UISegmentsDisplay, MarkersSpreadOverTheRowAndShowHowEachSegmentWent) {
    Row row(5);
    row.display->Init(3);
    auto markers = row.markers();
    ASSERT_EQ(markers.size(), 3u);
    // With w = 200 and three markers the pitch is 66.67, which puts x at -90, -23.33 and 43.33.
    const float w = 225 - 25;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(markers[i]->transform.localPosition.x, w / 3 * i + 10 - w / 2);
        EXPECT_FLOAT_EQ(markers[i]->transform.localPosition.y, 2.5f);
        EXPECT_FLOAT_EQ(markers[i]->transform.localScale.x, 0.9f);
        EXPECT_EQ(markers[i]->transform.size, (platform::Vec2{27.7f, 27.7f}));
        EXPECT_EQ(markers[i]->GetComponent<Image>()->sprite, "empty" + std::to_string(i));
    }
    // A won segment shows its won picture, a lost one its lost picture.
    row.display->Fill(0, true);
    row.display->Fill(1, false);
    EXPECT_EQ(markers[0]->GetComponent<Image>()->sprite, "full0");
    EXPECT_EQ(markers[1]->GetComponent<Image>()->sprite, "lost1");
    EXPECT_EQ(markers[2]->GetComponent<Image>()->sprite, "empty2");

    // A new level replaces the markers, even within the same frame.
    row.display->Init(2);
    row.display->Fill(1, true);
    ASSERT_EQ(row.markers().size(), 2u);
    EXPECT_EQ(row.markers()[1]->GetComponent<Image>()->sprite, "full1");
    row.world.step();
    EXPECT_EQ(row.display->gameObject()->childCount(), 2u);
}

TEST(UISegmentsDisplay, MarkersBeyondThePicturesStayBare) {
    Row row(2);
    // Two picture sets for four markers: 0 and 1 get an Image, 2 and 3 get none, and Fill() on
    // marker 3 must not add one.
    row.display->Init(4);
    auto markers = row.markers();
    ASSERT_EQ(markers.size(), 4u);
    EXPECT_TRUE(markers[1]->GetComponent<Image>());
    EXPECT_FALSE(markers[2]->GetComponent<Image>());
    row.display->Fill(3, false);
    EXPECT_FALSE(markers[3]->GetComponent<Image>());
}
