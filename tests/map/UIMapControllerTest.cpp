/*
 * Drives the level map as a player meets it: stored progress goes in, the map panel is opened, and
 * the pins, scroll position, tutorial hand and status popup are read back. MapWorld builds the
 * panel by hand and wires the controller to its scroll view. The tests write open level, stars and
 * last played level to the store before open(), since opening is what turns them into pins. Time
 * then has to be stepped for pins that appear late and for panel changes started by a click.
 */
#include "screens/FlowWorld.h"

#include "map/LevelButtonController.h"
#include "map/UIMapController.h"
#include "monsters/Monster.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "progress/UserInfo.h"
#include "screens/UIStatusController.h"
#include "support/ScopedValue.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

using platform::GameObject;
using platform::Image;
using Keys = UserInfo::Keys;

namespace {
// The map panel: a scroll view over a tall content with one pin per level, 300 units apart.
struct MapWorld : FlowWorld {
    static constexpr float kContentHeight = 2000;

    MapWorld() {
        map->transform.size = {1280, 800};
        auto* scroll = map->AddComponent<platform::ScrollRect>();
        GameObject* content = map->createChild("Content");
        content->transform.size = {1280, kContentHeight};
        scroll->content = content;
        scroll->horizontal = false;
        controller = map->AddComponent<UIMapController>();
        controller->mapScroll = scroll;
        hand = canvas->createChild("Hand");
        tutorial->tutorialHandImage = hand;
        for (int i = 0; i < 5; ++i) {
            // The level index ends the name, which is where a pin's level comes from; see the
            // levelIndexFromName() test below.
            GameObject* pin =
                content->createChild(std::string(UIMapController::kPinPrefix) + std::to_string(i));
            pin->transform.localPosition = {0, 100.f + 300.f * static_cast<float>(i), 0};
            pin->AddComponent<Image>();
            pin->AddComponent<platform::Button>();
            auto* button = pin->AddComponent<LevelButtonController>();
            button->StarImage1 = pin->createChild("Star1")->AddComponent<Image>();
            button->StarImage2 = pin->createChild("Star2")->AddComponent<Image>();
            button->StarImage3 = pin->createChild("Star3")->AddComponent<Image>();
            button->LockImage = pin->createChild("Lock")->AddComponent<Image>();
            button->LevelNumberText = pin->createChild("Number")->AddComponent<platform::Label>();
            pins[static_cast<size_t>(i)] = button;
        }
    }
    // Zero-based and inclusive: 3 opens pins 0 to 3, shown to the player as levels 1 to 4.
    void setOpen(int highest) { world.store().SetInt(UserInfo::getPrefsKey(Keys::LevelOpenIndex), highest); }
    void open() { flow->ShowPanelWithoutTransitionEffect(map); }
    // A pin counts as locked when it refuses presses and also shows its lock, so a pin with just
    // one of the two signs fails a check for locked.
    static bool locked(LevelButtonController* pin) {
        return !pin->GetComponent<platform::Button>()->interactable && pin->LockImage->enabled();
    }
    static bool shown(const platform::Ref<Image>& star) { return star->gameObject()->activeSelf(); }
    float scrolled() const { return controller->mapScroll->verticalNormalizedPosition(); }

    UIMapController* controller;
    GameObject* hand;
    std::array<LevelButtonController*, 5> pins{};
};
} // namespace

TEST(UIMapController, ANewProfileHasOnePinAndTheHandPointsAtIt) {
    MapWorld w;
    w.open();
    auto* first = w.pins[0];
    EXPECT_FALSE(MapWorld::locked(first));
    EXPECT_EQ(first->LevelNumberText->text, "1");
    EXPECT_FALSE(MapWorld::shown(first->StarImage1));
    for (size_t i = 1; i < w.pins.size(); ++i)
        EXPECT_TRUE(MapWorld::locked(w.pins[i])) << i;
    EXPECT_EQ(w.tutorial->getState(), TutorialController::TutorialState::Pointing);
    // The first pin stands at {0, 100}, so the hand is 30 above it. The numbers compare directly
    // because the hand has been moved under the pin's own parent.
    EXPECT_EQ(w.hand->transform.localPosition.xy(), (platform::Vec2{0, 130}));
    EXPECT_EQ(w.hand->parent(), first->gameObject()->parent());
    EXPECT_EQ(w.world.analytics().back().screen, "Map");

    // Locked pins pop in one after another: 0.7 s, 0.9 s, ...
    const float opened = platform::Time::time();
    // Takes a moment counted from the opening and steps just the time still missing, so successive
    // calls do not add up: at(0.72f) after at(0.68f) advances about 0.04 s.
    auto at = [&](float seconds) { w.world.stepSeconds(opened + seconds - platform::Time::time(), 0.01f); };
    at(0.68f);
    EXPECT_FALSE(w.pins[1]->isInited);
    at(0.72f);
    EXPECT_TRUE(w.pins[1]->isInited);
    EXPECT_FALSE(w.pins[2]->isInited);
    at(0.92f);
    EXPECT_TRUE(w.pins[2]->isInited);
    EXPECT_FALSE(w.pins[3]->isInited);
    at(2);
    EXPECT_FLOAT_EQ(w.pins[1]->transform().localScale.x, 1) << "grown back";

    w.flow->ShowPanelWithoutTransitionEffect(w.game);
    EXPECT_FALSE(w.hand->activeSelf()) << "leaving the map ends the pointing";
}

TEST(UIMapController, PinsShowTheirStars) {
    // Two stars light the first and third pictures and leave the middle one dark. A stored count
    // above three shows as three.
    const struct {
        int stars;
        bool first, second, third;
    } cases[] = {{0, false, false, false},
                 {1, true, false, false},
                 {2, true, false, true},
                 {3, true, true, true},
                 {7, true, true, true}};
    for (const auto& c : cases) {
        MapWorld w;
        w.setOpen(1);
        // Stars are stored per level, with the level index as the key's second part; this is level
        // 0, the pin read below.
        w.world.store().SetInt(UserInfo::getPrefsKey(Keys::LevelStars, "0"), c.stars);
        w.open();
        auto* pin = w.pins[0];
        EXPECT_EQ(MapWorld::shown(pin->StarImage1), c.first) << c.stars;
        EXPECT_EQ(MapWorld::shown(pin->StarImage2), c.second) << c.stars;
        EXPECT_EQ(MapWorld::shown(pin->StarImage3), c.third) << c.stars;
        EXPECT_EQ(w.tutorial->getState(), TutorialController::TutorialState::Inactive) << "a level was won";
        EXPECT_FALSE(w.hand->activeSelf()) << "a level was won: no hand";
    }
}

TEST(UIMapController, OpenPinsAppearAtOnceAndTheNewestGrowsIn) {
    MapWorld w;
    w.setOpen(3);
    w.open();
    for (int i = 0; i <= 3; ++i) {
        EXPECT_FALSE(MapWorld::locked(w.pins[static_cast<size_t>(i)])) << i;
        EXPECT_TRUE(w.pins[static_cast<size_t>(i)]->isInited) << i;
    }
    EXPECT_TRUE(MapWorld::locked(w.pins[4]));
    // Just the newest open pin starts at the hidden scale. Pin 2 is already full size in the same
    // frame, although both count as inited.
    EXPECT_FLOAT_EQ(w.pins[3]->transform().localScale.x, LevelButtonController::kHiddenScale);
    EXPECT_FLOAT_EQ(w.pins[2]->transform().localScale.x, 1);
    EXPECT_EQ(w.pins[3]->LevelNumberText->text, "4");
}

TEST(UIMapController, OpensScrolledToTheLevelPlayedLast) {
    // Pins stand at 100, 400, 700, 1000 and 1300 on a content 2000 high: (y - 200) / 1600, clamped.
    const struct {
        // Level 2 stands at 700, giving 500 / 1600 = 0.3125. Level 0 gives -100 / 1600 and is
        // clamped to 0. Level 40 has no pin, so the last one at 1300 is used: 1100 / 1600 =
        // 0.6875, with a log entry.
        int lastPlaying;
        float scrolled;
    } cases[] = {{0, 0}, {2, 0.3125f}, {4, 0.6875f}, {40, 0.6875f}};
    for (const auto& c : cases) {
        MapWorld w;
        w.world.store().SetInt(UserInfo::getPrefsKey(Keys::LastPlayingLevel), c.lastPlaying);
        w.open();
        EXPECT_NEAR(w.scrolled(), c.scrolled, 1e-3f) << c.lastPlaying;
        EXPECT_EQ(w.world.logged("Last playing level 40 does not exist"), c.lastPlaying == 40);
    }
    MapWorld w;
    w.open();
    GameObject* top = w.map->FindChild("Content")->createChild("Top");
    // At y = 1850 the formula gives 1650 / 1600, about 1.03, so this reaches the upper clamp that
    // none of the pins is high enough to reach.
    top->transform.localPosition = {0, MapWorld::kContentHeight - 150, 0};
    w.controller->SnapTo(top);
    EXPECT_NEAR(w.scrolled(), 1, 1e-3f);
}

TEST(UIMapController, OnlyOpenPinsStartALevel) {
    MapWorld w;
    w.setOpen(1);
    w.open();
    w.pins[3]->GetComponent<platform::Button>()->onClick.Invoke();
    // Called directly as well, so the refusal has to hold in the pin itself and not just in its
    // button.
    w.pins[3]->onClick();
    w.settle();
    EXPECT_EQ(w.flow->CurrentPanel(), w.map) << "a locked pin does nothing";
    w.pins[1]->GetComponent<platform::Button>()->onClick.Invoke();
    w.settle();
    EXPECT_EQ(w.flow->CurrentPanel(), w.game);
    EXPECT_EQ(w.play->CurrentLevelIndex(), 1);
}

TEST(UIMapController, TheDeveloperOptionOpensEveryPinButKeepsThemComingOneByOne) {
    // Declared before the world, so it outlives it: the option is on while the world is built,
    // used and torn down.
    testing_support::ScopedValue<bool> all(UIController::DEBUG_OPEN_ALL_LEVELS_PLAYERPREFS, true);
    MapWorld w;
    w.open();
    for (auto* pin : w.pins)
        EXPECT_FALSE(MapWorld::locked(pin)) << pin->levelIndex;
    EXPECT_FALSE(w.pins[2]->isInited);
    // Pin 2 is due at 0.9 s, as for locked pins. The option changes what is open, not when a pin
    // appears.
    w.world.stepSeconds(0.95f);
    EXPECT_TRUE(w.pins[2]->isInited);
}

TEST(UIMapController, AStoredOpenLevelPastTheLastOpensThemAll) {
    MapWorld w;
    w.setOpen(99);
    w.open();
    for (auto* pin : w.pins)
        EXPECT_FALSE(MapWorld::locked(pin)) << pin->levelIndex;
    // The stored 99 is cut down to the last existing index, 4, before the pins receive it.
    EXPECT_EQ(w.pins[4]->highestOpenLevelIndex, 4);
    EXPECT_TRUE(w.world.logged("Stored open level 99 does not exist, using 4"));
}

TEST(UIMapController, TheMonstersButtonOpensTheMiniGames) {
    MapWorld w;
    w.open();
    w.controller->OnSELClick();
    w.settle();
    EXPECT_EQ(w.flow->CurrentPanel(), w.miniGames);
    const auto& sent = w.world.analytics().back();
    EXPECT_EQ(sent.name, "Sel");
    // std::get throws if the parameter does not hold a string, so this checks its type along with
    // its value.
    EXPECT_EQ(std::get<std::string>(sent.params[1].value), "Map");
    w.controller->ShowStatusPopup();
    EXPECT_FALSE(w.status->activeSelf()) << "no unhappy monster yet";
}

TEST(LevelButtonController, TakesItsLevelFromItsName) {
    // What follows the prefix must be digits up to the end. An empty rest, a trailing letter, a
    // sign or another prefix gives -1, which is no valid level.
    const struct {
        const char* name;
        int index;
    } cases[] = {{"Pin - Level 0", 0},   {"Pin - Level 12", 12}, {"Pin - Level ", -1},
                 {"Pin - Level 3a", -1}, {"Pin 3", -1},          {"Pin - Level -2", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(LevelButtonController::levelIndexFromName(c.name), c.index) << c.name;
}

TEST(UIMapController, TheStatusPopupShowsOnceForAGrownMonsterThatMissesTheChild) {
    MapWorld w;
    auto* popup = w.status->AddComponent<UIStatusController>();
    w.world.userInfo->AddFriendToCollection(*platform::Resources::load<Monster>("Gameplay/Monsters/Magnet"));
    w.controller->ShowStatusPopup(); // still growing: nothing to say
    EXPECT_FALSE(w.status->activeSelf());
    // A call that finds nothing to tell must not use up the one showing, or the call further down
    // would stay silent.
    EXPECT_FALSE(w.controller->isStatusPopupShow);
    // Taken from the collection after adding, because the collected monster is the one the popup
    // looks at, as opposed to the resource loaded above.
    auto magnet = w.world.userInfo->CollectedFriends().front();
    magnet->setIsReady(true);
    w.world.userInfo->SetMonsterLevelFaled(*magnet, 2);
    w.controller->ShowStatusPopup();
    EXPECT_TRUE(w.status->activeSelf());
    ASSERT_TRUE(popup->currentMonster());
    EXPECT_EQ(popup->currentMonster()->MonsterType, MonsterType::Magnet);
    EXPECT_EQ(popup->currentMonster()->EmotionType(), MonsterEmotionTypes::Angry);
    w.flow->ClosePopup(w.status);
    // The monster is as angry as before; the popup stays shut because it has been shown once
    // already.
    w.controller->ShowStatusPopup();
    EXPECT_FALSE(w.status->activeSelf());
}

// A child back after some days is told as the map opens, over the map, once; one told at the level's
// end just left is not told again by the map it goes back to.
TEST(UIMapController, OpeningTellsOnceHowAGrownMonsterMissesTheChild) {
    for (const bool toldAtTheLevelEnd : {false, true}) {
        SCOPED_TRACE(toldAtTheLevelEnd ? "told at the level end" : "not told yet");
        MapWorld w;
        w.setOpen(4);
        auto* popup = w.status->AddComponent<UIStatusController>();
        w.world.userInfo->AddFriendToCollection(
            *platform::Resources::load<Monster>("Gameplay/Monsters/Magnet"));
        auto magnet = w.world.userInfo->CollectedFriends().front();
        magnet->setIsReady(true);
        w.world.userInfo->SetMonsterLevelFaled(*magnet, 2);
        // The failed level is set on the monster as well as in the user info, and its emotion is
        // refreshed by hand, so the monster has its new mood before popup or map is opened.
        magnet->setLevelFaled(2);
        magnet->updateEmotionType();
        if (toldAtTheLevelEnd) {
            w.flow->ShowPopup(w.status);
            // It is init() with this monster, while the popup is up, that stands for the telling
            // at the level's end. The map opened afterwards has to take that into account without
            // any call on its controller.
            popup->init(magnet);
            w.flow->ClosePopup(w.status);
        }
        w.open();
        EXPECT_EQ(w.status->activeSelf(), !toldAtTheLevelEnd);
        // The rest needs a popup that is open, which is so in the untold case alone.
        if (toldAtTheLevelEnd) continue;
        EXPECT_EQ(w.flow->OpenPopup(), w.status);
        EXPECT_EQ(popup->currentMonster(), magnet);
        // Going to the game panel has to take the popup down too: after the second open() it must
        // be inactive, and nothing here closes it explicitly.
        w.flow->ShowPanelWithoutTransitionEffect(w.game);
        w.open();
        EXPECT_FALSE(w.status->activeSelf()) << "once";
    }
}
