/*
 * Runs two monster screens on a simulated game flow: one presents a newly won monster, the other
 * lists collected monsters as buttons. Discover wins a level with a given monster, and open() then
 * shows the panel and steps the world once. What the screen should find, such as a holder, a
 * leftover figure or the chosen profile, has to be arranged between those two. The tests then look
 * for a scene object named "monster" and at the user's collection. The evolve test builds its own
 * list under the canvas and drives the controller by switching that list on and off.
 */
#include "screens/FlowWorld.h"

#include "monsters/MonsterPosition.h"
#include "monsters/MonsterSpritesController.h"
#include "platform/AnalyticsClient.h"
#include "platform/Resources.h"
#include "progress/UserInfo.h"
#include "scene/MonsterFigureTemplates.h"
#include "screens/UIEvolveMonsterController.h"

#include <gtest/gtest.h>
#include <set>

using platform::GameObject;

namespace {
// The flow with the current level (index 2) won, offering `monster`, and the discover screen shown.
struct Discover {
    FlowWorld w;
    explicit Discover(std::shared_ptr<Monster> monster) {
        // The map and no-panel cases of the OK test expect this index to be still 2 afterwards, so
        // a change here must be made in their table too.
        w.play->CurrentLevelIndex(2);
        w.winOneStar(std::move(monster));
    }
    void open() {
        w.flow->ShowPanelWithoutTransitionEffect(w.discover);
        w.world.step();
    }
    // Finds by name alone, so a leftover object called "monster" would be returned as well; null
    // means that none is in the scene.
    GameObject* figure() { return w.world.scene().Find("monster"); }
};
} // namespace

TEST(UIDiscoverNewMonsterController, ShowsTheFirstStageAndCollectsTheMonster) {
    MonsterFigureTemplates::registerAll();
    auto magnet = platform::Resources::load<Monster>("Gameplay/Monsters/Magnet");
    ASSERT_TRUE(magnet);
    Discover d(magnet);
    // The scale of 2 differs from the default of 1, so the size check below can tell a figure that
    // took over the holder's size from one that did not.
    GameObject* holder = d.w.canvas->createChild("First Holder");
    holder->transform.localPosition = {3, 2, 0};
    holder->transform.localScale = {2, 2, 1};
    d.w.discoverScreen->FirstHolder = holder;
    // A second object with the searched name, made before opening, shows whether the screen
    // replaces the earlier figure or leaves it standing.
    GameObject* old = d.w.world.scene().createObject("monster");
    // Chosen before opening because the reported screen name ends with the profile number.
    testing_support::ProgressWorld::useProfile(2);
    d.open();

    GameObject* figure = d.figure();
    ASSERT_NE(figure, nullptr);
    EXPECT_NE(figure, old) << "the figure of before is gone";
    // With the scene root as parent, the holder's scale no longer reaches the figure through the
    // hierarchy, so the figure has to carry the size of 2 itself.
    EXPECT_EQ(figure->parent(), &d.w.world.scene().root()) << "it stands free of the holder";
    auto* position = figure->GetComponent<MonsterPosition>();
    ASSERT_NE(position, nullptr);
    EXPECT_NEAR(figure->transform.position().y, position->NewMonsterScreen.y, 1e-4)
        << "at its new-monster place";
    EXPECT_FLOAT_EQ(figure->transform.lossyScale().x, 2) << "the holder's size";
    ASSERT_NE(figure->GetComponent<MonsterSpritesController>(), nullptr);
    EXPECT_EQ(figure->GetComponent<MonsterSpritesController>()->monster->MonsterType, MonsterType::Magnet);
    EXPECT_TRUE(d.w.world.userInfo->HasCollectedFriend(*magnet));
    EXPECT_EQ(platform::AnalyticsClient::instance().screen(), "New Monster Magnet Profile: 2");
}

TEST(UIDiscoverNewMonsterController, AMonsterWithoutAFigureIsStillCollected) {
    auto fire = FlowWorld::monster(MonsterType::Fire); // no asset id: no figure template
    Discover d(fire);
    d.open();
    EXPECT_EQ(d.figure(), nullptr);
    EXPECT_TRUE(d.w.world.userInfo->HasCollectedFriend(*fire));
}

TEST(UIDiscoverNewMonsterController, ALevelWithoutAMonsterShowsAnEmptyScreenAndOkStillLeadsOn) {
    Discover d(nullptr);
    d.w.world.scene().createObject("monster");
    // Counted beforehand, so the check holds whatever the collection contains at the start.
    const int before = d.w.world.userInfo->CollectionLength();
    d.open();
    d.w.world.step();
    EXPECT_EQ(d.figure(), nullptr) << "the figure of before is gone all the same";
    EXPECT_EQ(d.w.world.userInfo->CollectionLength(), before);
    d.w.discoverScreen->OkClick();
    d.w.settle();
    EXPECT_EQ(d.w.flow->CurrentPanel(), d.w.map);
}

// Where OK goes: the stored level (with the monster selection, the collection being no longer empty)
// for the game panel, another panel as it is, the map for none; and only once.
TEST(UIDiscoverNewMonsterController, OkGoesWhereTheFlowAsked) {
    // Each case builds a new world, so the panels do not exist yet when the table is written.
    // Pointers to members name them here and are resolved against that case's d.w later.
    const struct {
        const char* name;
        GameObject* FlowWorld::*panel;
        GameObject* FlowWorld::*to;
        int levelIndex;
    } cases[] = {{"game panel", &FlowWorld::game, &FlowWorld::selection, 4},
                 {"map", &FlowWorld::map, &FlowWorld::map, 2},
                 {"none", nullptr, &FlowWorld::map, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Discover d(FlowWorld::monster(MonsterType::Fire));
        // Index 4 is passed in every case, but only the game panel takes it over: the map and
        // no-panel cases must stay at 2.
        d.w.discoverScreen->SetNextPanelToShow(c.panel ? d.w.*c.panel : nullptr, 4);
        d.open();
        // Raised after opening, so that the false expected below has to come from the OK click or
        // what follows it.
        d.w.play->ReaplaceBackground_SelectMonster(true);
        d.w.discoverScreen->OkClick();
        d.w.settle();
        EXPECT_EQ(d.w.flow->CurrentPanel(), d.w.*c.to);
        EXPECT_EQ(d.w.play->CurrentLevelIndex(), c.levelIndex);
        EXPECT_FALSE(d.w.play->ReaplaceBackground_SelectMonster());
        EXPECT_FALSE(d.w.discoverScreen->nextPanelToShow().gameObject);
    }
}

// A few monsters drawn from the collection, never one twice, never more than it holds.
TEST(UIEvolveMonsterController, MakesOneButtonPerDrawnMonsterAndTakesThemAwayWhenClosed) {
    // The collection holds two monsters, so asking for 1 gives 1 button, 2 gives 2, and 5 is
    // limited to 2.
    for (int wanted : {1, 2, 5}) {
        SCOPED_TRACE(wanted);
        FlowWorld w;
        w.world.userInfo->AddFriendToCollection(*FlowWorld::monster(MonsterType::Larva));
        w.world.userInfo->AddFriendToCollection(*FlowWorld::monster(MonsterType::Ice));
        GameObject* list = w.canvas->createChild("Friends");
        // Kept inactive until the prefab and the number are set, because the buttons are expected
        // right after SetActive(true), with no step in between.
        list->SetActive(false);
        GameObject* row = list->createChild("Row");
        GameObject* prefab = row->createChild("Friend Button");
        prefab->transform.localScale = {0.5f, 0.5f, 1};
        // The template is hidden, so each copy must be switched on by the controller, while the
        // scale of 0.5 must survive the copying.
        prefab->SetActive(false);
        auto* evolve = list->AddComponent<UIEvolveMonsterController>();
        evolve->FriendButtonPrefab = prefab;
        evolve->NumOfMonstersToShow = wanted;
        list->SetActive(true);

        const size_t expected = std::min<size_t>(static_cast<size_t>(wanted), 2);
        ASSERT_EQ(evolve->mAddedButtons.size(), expected);
        // A set drops repeated names, so a size equal to the number of buttons proves that no
        // monster was drawn twice.
        std::set<std::string> names;
        for (auto& button : evolve->mAddedButtons) {
            EXPECT_EQ(button->parent(), row);
            EXPECT_TRUE(button->activeSelf());
            EXPECT_FLOAT_EQ(button->transform.localScale.x, 0.5f);
            names.insert(button->name);
        }
        EXPECT_EQ(names.size(), expected);
        for (const auto& name : names)
            EXPECT_TRUE(name == "Larva" || name == "Ice") << name;
        evolve->SelectFriend(evolve->mAddedButtons.front().get());
        EXPECT_EQ(evolve->mSelectedFriendName, evolve->mAddedButtons.front()->name);

        list->SetActive(false);
        // Gives the closing one frame to take effect before the row's children are counted.
        w.world.step();
        EXPECT_TRUE(evolve->mAddedButtons.empty());
        EXPECT_EQ(row->childCount(), 1u) << "only the template is left";
    }
}
