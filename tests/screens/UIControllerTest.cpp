/*
 * Tests how the flow controller moves between panels and stacks popups, by calling its button
 * handlers directly on a fresh FlowWorld. A panel change swaps the panels at the moment the cover
 * is fully grown, so the tests let a chosen part of the cover time pass and then compare the
 * current panel, the last panel and the cover's scale. Popups and changes without the effect are
 * checked straight after the call. A table holds the moves between screens, including the detour
 * to the discover screen when a newly won monster has not been collected yet.
 */
#include "screens/FlowWorld.h"

#include "platform/Input.h"
#include "platform/KeyValueStore.h"
#include "progress/UserInfo.h"
#include "screens/UIPanelSplash.h"
#include "support/ScopedValue.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using platform::GameObject;

namespace {
// Lists names in sibling order. The transition effect is a child of the canvas too, so a running
// transition would show up in the list.
std::vector<std::string> activeCanvasChildren(const FlowWorld& w) {
    std::vector<std::string> out;
    for (auto& child : w.canvas->children())
        if (child->activeSelf()) out.push_back(child->name);
    return out;
}
} // namespace

TEST(UIController, StartsOnTheSplashAtOnceWithEverythingElseHidden) {
    // Switched on beforehand so that the final check can pass only if starting the flow switches
    // it off.
    platform::Input::setMultiTouchEnabled(true);
    FlowWorld w;
    EXPECT_EQ(w.flow->CurrentPanel(), w.splash);
    EXPECT_EQ(activeCanvasChildren(w), std::vector<std::string>{"SplashPanel"}) << "no transition effect";
    EXPECT_FALSE(platform::Input::multiTouchEnabled());
}

TEST(UIController, APanelChangesBehindTheCoverAndTheLatestRequestWins) {
    FlowWorld w;
    w.flow->ShowPanel(w.map);
    w.world.step();
    EXPECT_TRUE(w.effect->activeSelf());
    EXPECT_TRUE(w.splash->activeSelf()) << "the old screen stays until it is covered";
    w.flow->ShowPanel(w.game); // before the midpoint: only the target changes
    // Counted from the second request, one frame after the cover began to grow. That is past the
    // swap at one cover time and well before the uncovering ends at two.
    w.world.stepSeconds(UIScreenTransitionEffect::kCoverSeconds + 0.05f);
    EXPECT_EQ(w.flow->CurrentPanel(), w.game);
    // The last panel is the splash and not the map: a request replaced before the swap never
    // becomes current, so it leaves no trace here.
    EXPECT_EQ(w.flow->LastPanel(), w.splash);
    EXPECT_FALSE(w.splash->activeSelf());
    EXPECT_FALSE(w.map->activeSelf());
    EXPECT_TRUE(w.effect->activeSelf()) << "still uncovering";
    w.settle();
    EXPECT_FALSE(w.effect->activeSelf());

    // This way of changing takes effect inside the call, so no time passes before the checks.
    w.flow->ShowPanelWithoutTransitionEffect(w.map);
    EXPECT_EQ(w.flow->CurrentPanel(), w.map);
    EXPECT_FALSE(w.effect->activeSelf());
}

// A child taps the new screen while the cover is still shrinking off it: the screen that tap asks for comes,
// behind the cover grown back.
TEST(UIController, AScreenAskedForWhileTheCoverShrinksStillComes) {
    FlowWorld w;
    w.flow->ShowPanel(w.map);
    // One cover time to grow and half of one to shrink: the map is already current and the cover
    // is about half gone.
    w.world.stepSeconds(UIScreenTransitionEffect::kCoverSeconds * 1.5f);
    ASSERT_EQ(w.flow->CurrentPanel(), w.map);
    ASSERT_TRUE(w.effect->activeSelf()) << "still uncovering";
    const float half = w.effect->transform.localScale.x;
    w.flow->ShowPanel(w.game);
    w.world.step();
    EXPECT_GT(w.effect->transform.localScale.x, half) << "it grows back from where it was";
    EXPECT_EQ(w.flow->CurrentPanel(), w.map) << "the map stays until it is covered again";
    // The cover starts again part grown, so one more full cover time is more than it needs to
    // close and swap.
    w.world.stepSeconds(UIScreenTransitionEffect::kCoverSeconds);
    EXPECT_EQ(w.flow->CurrentPanel(), w.game);
    EXPECT_EQ(w.flow->LastPanel(), w.map);
    w.settle();
    EXPECT_FALSE(w.effect->activeSelf());
    EXPECT_TRUE(w.game->activeSelf());

    // The screen just uncovered asked for again (a second tap on the button that led here): it stays.
    w.flow->ShowPanel(w.map);
    // The same moment as before, this time coming from the game: the map is current and the cover
    // is shrinking off it.
    w.world.stepSeconds(UIScreenTransitionEffect::kCoverSeconds * 1.5f);
    const float shrinking = w.effect->transform.localScale.x;
    // The map is already the current panel, so unlike the request for the game above, this one
    // must not turn the cover round.
    w.flow->ShowPanel(w.map);
    w.world.step();
    EXPECT_LT(w.effect->transform.localScale.x, shrinking) << "it goes on uncovering";
    EXPECT_EQ(w.flow->CurrentPanel(), w.map);
}

// The moves between screens, from a panel, by a button, to the panel shown after the cover.
TEST(UIController, ButtonsMoveBetweenScreens) {
    // Panels exist only inside a world and each case gets a new one, so the start, the action and
    // the expected panel are functions of the world and not pointers.
    struct Case {
        const char* name;
        std::function<GameObject*(FlowWorld&)> from;
        std::function<void(FlowWorld&)> press;
        std::function<GameObject*(FlowWorld&)> to;
        int levelIndex; // the current level afterwards, -1 for "not looked at"
    };
    auto splash = [](FlowWorld& w) { return w.splash; };
    auto map = [](FlowWorld& w) { return w.map; };
    auto game = [](FlowWorld& w) { return w.game; };
    auto selection = [](FlowWorld& w) { return w.selection; };
    auto discover = [](FlowWorld& w) { return w.discover; };
    // With a friend collected, starting a level from its pin goes by way of the monster selection
    // instead of straight to the game.
    auto collectOne = [](FlowWorld& w) {
        w.world.userInfo->AddFriendToCollection(*FlowWorld::monster(MonsterType::Larva));
    };
    auto wonFire = [](FlowWorld& w) {
        // The index comes first, because winOneStar puts the monster and the win on the level that
        // is current when it is called.
        w.play->CurrentLevelIndex(2);
        w.winOneStar(FlowWorld::monster(MonsterType::Fire));
    };
    const Case cases[] = {
        {"play with a profile", splash,
         [](FlowWorld& w) {
             w.world.userInfo->SetLastProfileId(1);
             w.splash->GetComponent<UIPanelSplash>()->OnPlayClick();
         },
         map, -1},
        {"pin without monsters", map, [](FlowWorld& w) { w.flow->LevelButtonClick(3); }, game, 3},
        {"pin with a monster", map,
         [&](FlowWorld& w) {
             // The level is already set to 1 when the selection shows, before a monster is chosen.
             collectOne(w);
             w.flow->LevelButtonClick(1);
         },
         selection, 1},
        {"pin past the last level", map, [](FlowWorld& w) { w.flow->LevelButtonClick(45); }, game, 4},
        {"quit level, confirmed", game,
         [](FlowWorld& w) {
             // The click only opens the question; the move to the map comes with Confirm.
             w.flow->QuitLevelClick();
             w.confirmation->Confirm();
         },
         map, -1},
        {"retry, confirmed", game,
         [](FlowWorld& w) {
             w.flow->RetryLevelClickConfirm();
             w.confirmation->Confirm();
         },
         game, -1},
        {"next", game,
         [](FlowWorld& w) {
             w.play->CurrentLevelIndex(2);
             w.flow->NextClick();
         },
         game, 3},
        {"next after the last level", game,
         [](FlowWorld& w) {
             // FlowWorld's five levels have indexes 0 to 4, so next from 4 stays on 4. The pin
             // case that asks for 45 is held to the same 4.
             w.play->CurrentLevelIndex(4);
             w.flow->NextClick();
         },
         game, 4},
        {"retry", game,
         [](FlowWorld& w) {
             w.play->CurrentLevelIndex(2);
             w.flow->RetryLevelClick();
         },
         game, 2},
        {"map", game,
         [](FlowWorld& w) {
             w.play->CurrentLevelIndex(2);
             w.flow->MapClick();
         },
         map, 2},
        {"won monster already collected", game,
         [&](FlowWorld& w) {
             wonFire(w);
             // A second Fire object, not the one offered by the level, so the match cannot rest on
             // the pointer. With Fire already collected there is no detour, and next leads
             // straight to the game.
             w.world.userInfo->AddFriendToCollection(*FlowWorld::monster(MonsterType::Fire));
             w.flow->NextClick();
         },
         game, 3},
        {"won monster, no star", game,
         [](FlowWorld& w) {
             w.play->CurrentLevelIndex(2);
             // The monster is offered without winOneStar, so the level has no stars; the offer
             // alone must not lead to the discover screen.
             w.play->getLevelList()[2]->CollectableMonster = FlowWorld::monster(MonsterType::Fire);
             w.flow->NextClick();
         },
         game, 3},
        {"retry detours to discover", game,
         [&](FlowWorld& w) {
             wonFire(w);
             w.flow->RetryLevelClick();
         },
         discover, 2},
        {"next detours to discover", game,
         [&](FlowWorld& w) {
             // The level stays 2 during the detour although next was pressed; the step to 3 waits
             // for OkClick, as the case "after discover: next" shows.
             wonFire(w);
             w.flow->NextClick();
         },
         discover, 2},
        {"map detours to discover", game,
         [&](FlowWorld& w) {
             wonFire(w);
             w.flow->MapClick();
         },
         discover, 2},
        {"after discover: retry", discover,
         [&](FlowWorld& w) {
             collectOne(w);
             wonFire(w);
             w.flow->RetryLevelClick();
             // The first change must be over, with the discover screen showing, before OkClick can
             // ask for the second one.
             w.settle();
             w.discoverScreen->OkClick();
         },
         selection, 2},
        {"after discover: next (the new monster is there to choose)", discover,
         [&](FlowWorld& w) {
             // No friend is collected beforehand here, yet the selection follows: the monster just
             // won is enough to choose from.
             wonFire(w);
             w.flow->NextClick();
             w.settle();
             w.discoverScreen->OkClick();
         },
         selection, 3},
        {"after discover: map", discover,
         [&](FlowWorld& w) {
             wonFire(w);
             w.flow->MapClick();
             w.settle();
             w.discoverScreen->OkClick();
         },
         map, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case keeps levels, stars and collected friends from carrying over
        // into the next.
        FlowWorld w;
        // The start panel is set without the effect, so no cover is still moving when the action
        // asks for its own change.
        w.flow->ShowPanelWithoutTransitionEffect(c.from(w));
        c.press(w);
        w.settle();
        EXPECT_EQ(w.flow->CurrentPanel(), c.to(w));
        EXPECT_TRUE(c.to(w)->activeSelf());
        if (c.levelIndex >= 0) {
            EXPECT_EQ(w.play->CurrentLevelIndex(), c.levelIndex);
        }
    }
}

TEST(UIController, TheDiscoverScreenIsToldWhereToGoOn) {
    const struct {
        void (UIController::*press)();
        const char* next;
        int levelIndex;
    } cases[] = {{&UIController::RetryLevelClick, "GamePanel", 2},
                 {&UIController::NextClick, "GamePanel", 3},
                 {&UIController::MapClick, "MapPanel", 3}};
    // The target is read straight after the click, with no time passing, so it must be handed over
    // as the detour begins. Starting from level 2, retry passes on 2 while next and the map both
    // pass on 3; the map without a detour leaves the level at 2.
    for (const auto& c : cases) {
        FlowWorld w;
        w.play->CurrentLevelIndex(2);
        w.winOneStar(FlowWorld::monster(MonsterType::Fire));
        (w.flow->*c.press)();
        const auto& next = w.discoverScreen->nextPanelToShow();
        ASSERT_TRUE(next.gameObject) << c.next;
        EXPECT_EQ(next.gameObject->name, c.next);
        EXPECT_EQ(next.levelIndex, c.levelIndex) << c.next;
    }
}

TEST(UIController, OnePopupAtATimeAndAPanelChangeClosesIt) {
    FlowWorld w;
    w.flow->ShowPopup(w.settings);
    // Opening a second popup closes the first, which is what keeps OpenPopup a single value.
    w.flow->ShowPopup(w.pause);
    EXPECT_FALSE(w.settings->activeSelf());
    EXPECT_TRUE(w.pause->activeSelf());
    EXPECT_EQ(w.flow->OpenPopup(), w.pause);
    w.flow->ClosePopup(w.settings); // not the open one: the open one stays
    EXPECT_EQ(w.flow->OpenPopup(), w.pause);
    w.flow->ShowPanelWithoutTransitionEffect(w.map);
    EXPECT_FALSE(w.pause->activeSelf());
    EXPECT_EQ(w.flow->OpenPopup(), nullptr);
    w.flow->ClosePopup(w.map); // a panel may be closed the same way
    EXPECT_FALSE(w.map->activeSelf());
}

// The status popup is made before the level end's: shown over it, it still comes in front, and it
// goes with the level end, whether that is closed or left for another screen.
TEST(UIController, APopupOverTheOpenOneComesInFrontAndGoesWithIt) {
    FlowWorld w;
    // The last child of the canvas is drawn last and so lies in front.
    const auto inFront = [&w](GameObject* popup) { return w.canvas->children().back().get() == popup; };
    // Both rounds share one world. The first leaves the status popup as the last child, so in the
    // second the level end has to be brought to the front again.
    for (const bool screenChange : {false, true}) {
        SCOPED_TRACE(screenChange ? "a screen change" : "the level end closed");
        w.flow->ShowPopup(w.levelEnd);
        EXPECT_TRUE(inFront(w.levelEnd));
        w.flow->ShowPopupOver(w.status);
        EXPECT_TRUE(w.levelEnd->activeSelf()) << "the level end stays open beneath";
        EXPECT_TRUE(inFront(w.status));
        // OpenPopup goes on naming the popup beneath, and the one on top is reported separately by
        // PopupOver. Code that asks only for OpenPopup does not learn of the second.
        EXPECT_EQ(w.flow->OpenPopup(), w.levelEnd);
        EXPECT_EQ(w.flow->PopupOver(), w.status);
        if (screenChange)
            w.flow->ShowPanelWithoutTransitionEffect(w.map);
        else
            w.flow->ClosePopup(w.levelEnd);
        EXPECT_FALSE(w.status->activeSelf());
        EXPECT_EQ(w.flow->PopupOver(), nullptr);
        EXPECT_EQ(w.flow->OpenPopup(), nullptr);
    }
    // Closed by itself, the one over it leaves the one beneath open; with none open it is the open one.
    w.flow->ShowPopup(w.levelEnd);
    w.flow->ShowPopupOver(w.status);
    w.flow->ClosePopup(w.status);
    EXPECT_EQ(w.flow->OpenPopup(), w.levelEnd);
    EXPECT_EQ(w.flow->PopupOver(), nullptr);
    w.flow->ClosePopup(w.levelEnd);
    // With nothing open beneath, ShowPopupOver acts as a plain ShowPopup: the status popup is
    // reported by OpenPopup.
    w.flow->ShowPopupOver(w.status);
    EXPECT_EQ(w.flow->OpenPopup(), w.status);
    EXPECT_TRUE(inFront(w.status));
}

TEST(UIController, ConfirmationGoesOnOnlyWhereItIsTold) {
    FlowWorld w;
    w.flow->ShowPanelWithoutTransitionEffect(w.game);
    w.flow->ShowPopup(w.confirmation->gameObject());
    // The hold on play is checked after a frame, not straight after the popup opens.
    w.world.step();
    EXPECT_TRUE(w.play->IsPausePopup()) << "play holds while it asks";
    w.confirmation->Confirm();
    w.settle();
    EXPECT_FALSE(w.confirmation->gameObject()->activeSelf());
    EXPECT_EQ(w.flow->CurrentPanel(), w.game) << "no next panel, no callback: only closed";

    int calls = 0;
    w.confirmation->onConfirm = [&] { ++calls; };
    w.flow->ShowPopup(w.confirmation->gameObject());
    // Two confirmations in a row, as from a double tap, must count once: the callback is used up
    // by the first.
    w.confirmation->Confirm();
    w.confirmation->Confirm();
    EXPECT_EQ(calls, 1) << "the callback runs once";

    // Uses the same confirmation popup again, now cancelled with the back key. The game staying
    // current shows that cancelling carries out nothing that was asked.
    w.flow->QuitGameClick();
    w.world.step();
    w.world.back();
    w.world.step();
    w.settle();
    EXPECT_FALSE(w.confirmation->gameObject()->activeSelf()) << "the back key cancels";
    EXPECT_EQ(w.flow->CurrentPanel(), w.game);
}

TEST(UIController, AChosenProfileShowsItsScreenOrRedrawsTheMap) {
    FlowWorld w;
    // Null means that no particular screen is wanted; it has an effect only when the map is
    // current.
    w.flow->OnChangeProfile(nullptr);
    w.settle();
    EXPECT_EQ(w.flow->CurrentPanel(), w.splash) << "away from the map nothing moves";
    w.flow->OnChangeProfile(w.map);
    w.settle();
    EXPECT_EQ(w.flow->CurrentPanel(), w.map);
    w.flow->OnChangeProfile(nullptr);
    w.settle();
    EXPECT_EQ(w.flow->CurrentPanel(), w.map);
    // The last panel was the splash after the first move to the map. It can become the map only if
    // the map was shown a second time over itself.
    EXPECT_EQ(w.flow->LastPanel(), w.map) << "the map was shown again";
}

TEST(UIController, SwitchButtonsFlipTheStoredFlags) {
    FlowWorld w;
    w.flow->SoundButtonClick();
    w.flow->MusicButtonClick();
    w.flow->MusicButtonClick();
    // Each default passed here is the opposite of the expected value, so a flag that was never
    // written fails the check. Sound is flipped once, from on to 0, and music twice, back to 1.
    EXPECT_EQ(w.world.store().GetInt("SoundEnable", 1), 0);
    EXPECT_EQ(w.world.store().GetInt("MusicEnable", 0), 1);
}

TEST(UIController, TheDeveloperOptionWipesTheStoreAtStart) {
    testing_support::TestWorld world;
    // The store is filled before the controller exists, because adding the controller is what sets
    // off the wipe.
    world.store().SetInt("U_0_LevelOpenIndex", 4);
    // The option is static and shared by every test in the process, so it is changed for this
    // scope only; left on, it would wipe the stores of later tests.
    testing_support::ScopedValue<bool> wipe(UIController::DEBUG_CLEAR_PLAYERPREFS, true);
    world.scene().createObject("Controllers")->AddComponent<UIController>();
    EXPECT_FALSE(world.store().HasKey("U_0_LevelOpenIndex"));
    // The old progress is kept in a copy beside the store, and the log says where.
    const std::string prefix = "The store was wiped; the old one is kept at '";
    auto line = std::find_if(world.log().begin(), world.log().end(),
                             [&](const auto& l) { return l.text.find(prefix) != std::string::npos; });
    ASSERT_NE(line, world.log().end());
    const size_t at = line->text.find(prefix) + prefix.size();
    // Takes the path between the opening quote that ends the prefix and the last quote in the
    // line, so a quote inside the path itself does not cut it short.
    const std::string copy = line->text.substr(at, line->text.rfind('\'') - at);
    // Finding the text at position 0 means the copy's path begins with the store's own path and
    // the suffix; what follows the final dash is left open.
    EXPECT_EQ(copy.rfind(world.store().path() + ".before-wipe-", 0), 0u) << copy;
    // The copy is opened as a store in its own right, which shows that it can be read back and
    // still holds the old 4.
    EXPECT_EQ(platform::KeyValueStore(copy).GetInt("U_0_LevelOpenIndex"), 4);
}
