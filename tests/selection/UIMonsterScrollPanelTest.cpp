#include "support/TestTemplates.h"
#include "support/TestWorld.h"

#include "platform/GameObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "selection/UIMonsterScrollPanel.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace {

constexpr Color kTint{0.5f, 0.5f, 0.5f, 1};

// A list of five monster icons 100 wide in a view 200 wide, with a spacer cell at each end: the content
// is 700 wide, 500 of it hidden. The icon in front (cell 1 at first) is drawn in full colour, the others
// tinted. The monster figure waits in the scene, as the game's does.
struct ScrollPanelWorld {
    testing_support::TestWorld world;
    testing_support::TestTemplates templates;
    GameObject* figure = world.scene().createObject("monster");
    GameObject* list = nullptr;
    UIMonsterScrollPanel* panel = nullptr;
    platform::ScrollRect* scroll = nullptr;

    ScrollPanelWorld() {
        templates.add("Gameplay/Test/MonsterIcons", [](GameObject& root) {
            root.transform.size = {200, 100};
            auto* view = root.AddComponent<platform::ScrollRect>();
            view->vertical = false;
            GameObject* content = root.createChild("Content");
            content->AddComponent<platform::GridLayoutGroup>()->cellSize = {100, 100};
            for (int i = 0; i < 7; ++i)
                content->createChild("Cell" + std::to_string(i))->AddComponent<platform::Image>()->color =
                    i == 1 ? Color::white() : kTint;
            view->content = content;
            root.AddComponent<UIMonsterScrollPanel>()->Content = content;
        });
        list = world.scene().Instantiate("Gameplay/Test/MonsterIcons");
        panel = list->GetComponent<UIMonsterScrollPanel>();
        scroll = list->GetComponent<platform::ScrollRect>();
    }
    GameObject* cell(size_t i) const { return panel->Content->child(i); }
    Color colour(size_t i) const { return cell(i)->GetComponent<platform::Image>()->color; }
};

} // namespace

TEST(MonsterScrollPanel, SizesItsContentForTheIconsAndTheSpacersAndHidesTheFigure) {
    ScrollPanelWorld w;
    EXPECT_EQ(w.panel->scroll.get(), w.scroll);
    EXPECT_EQ(w.panel->Content->transform.size, (Vec2{700, 100}));
    EXPECT_FLOAT_EQ(w.scroll->scrollSensitivity, 5);
    EXPECT_EQ(w.panel->monster.get(), w.figure);
    EXPECT_FALSE(w.figure->activeSelf());
}

TEST(MonsterScrollPanel, TheNearestIconRoundsHalvesToTheEvenOne) {
    ScrollPanelWorld w;
    // Index = position × 5 − 0.5, rounded; at 0.2, 0.4 and 0.8 it lies halfway between two icons.
    const struct {
        float position;
        int index;
    } cases[] = {{0, 0}, {0.1f, 0}, {0.2f, 0}, {0.3f, 1}, {0.4f, 2}, {0.5f, 2}, {0.7f, 3}, {0.8f, 4}, {1, 4}};
    for (const auto& c : cases) {
        w.scroll->setHorizontalNormalizedPosition(c.position);
        EXPECT_EQ(w.panel->nearestIndex(), c.index) << "at " << c.position;
    }
}

TEST(MonsterScrollPanel, TheIconInFrontTakesTheFullColourFromTheOneBefore) {
    ScrollPanelWorld w;
    w.panel->_lerp = false; // the list stays where it is put
    w.scroll->setHorizontalNormalizedPosition(0.5f);
    w.world.step();
    EXPECT_EQ(w.panel->lastForegroundIndex, 2);
    EXPECT_EQ(w.colour(3), Color::white()) << "icon 2 stands in front";
    EXPECT_EQ(w.colour(1), kTint) << "icon 0 goes back to the row";
    for (size_t i : {0u, 2u, 4u, 5u, 6u})
        EXPECT_EQ(w.colour(i), kTint) << "cell " << i;
}

TEST(MonsterScrollPanel, AtRestItGlidesTowardsTheChosenIconAndAFastListEndsTheDrag) {
    ScrollPanelWorld w;
    w.scroll->setHorizontalNormalizedPosition(0.1f);
    w.panel->currentIndex = 9;
    w.world.step(1, 0.02f);
    EXPECT_EQ(w.panel->currentIndex, 4) << "held to the last icon";
    // A tenth of the way to icon 4's middle, 0.9, in a frame of 0.02 s.
    EXPECT_NEAR(w.scroll->horizontalNormalizedPosition(), 0.1f + 0.8f * 0.1f, 1e-3f);

    // Still flying from a flick: the drag ends there, on the nearest icon.
    w.scroll->setHorizontalNormalizedPosition(0.5f);
    w.scroll->velocity = {500, 0};
    w.world.step();
    EXPECT_EQ(w.panel->currentIndex, 2);
    EXPECT_TRUE(w.world.logged("ended dragging man"));

    // A drag lets the list glide again.
    w.panel->_lerp = false;
    w.panel->OnDrag(true);
    EXPECT_TRUE(w.panel->_lerp);
    EXPECT_TRUE(w.world.logged("dragging man true"));

    w.panel->SetChosenIndex(3);
    EXPECT_EQ(w.panel->currentIndex, 3);
    EXPECT_NEAR(w.scroll->horizontalNormalizedPosition(), 0.75f, 1e-4f);
}

TEST(MonsterScrollPanel, SelectingGrowsTheIconThenShowsTheFigureInsteadOfTheList) {
    ScrollPanelWorld w;
    w.panel->_lerp = false;
    w.panel->currentIndex = 1;
    w.panel->Select();
    w.world.stepSeconds(0.5f);
    // t³: an eighth of the growth at half time.
    EXPECT_NEAR(w.cell(2)->transform.localScale.x, 1 + 0.8f * 0.125f, 0.02f);
    EXPECT_TRUE(w.list->activeSelf());
    EXPECT_FALSE(w.figure->activeSelf());

    w.world.stepSeconds(0.6f);
    EXPECT_TRUE(w.figure->activeSelf());
    EXPECT_FALSE(w.list->activeSelf());
    EXPECT_EQ(w.cell(2)->transform.localScale, Vec3::one()) << "the icon is put back once the list is off";
}
