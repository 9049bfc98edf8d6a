/*
 * Covers choosing one of four player profiles, with the confirmation, the screen that follows and
 * the correction of a stored profile number. ProfilesWorld adds the popup and its buttons to the
 * flow fixture. A choice goes from choose() to the button's OnClick, then either straight on or
 * through the confirmation's Confirm or Cancel, and settle() lets the flow finish. The current
 * profile and the key-value store are shared by all these parts, so tests that depend on them set
 * them before choosing.
 */
#include "screens/FlowWorld.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progress/UserInfo.h"
#include "progress/UsersController.h"
#include "screens/UIPanelSplash.h"
#include "screens/UIProfileSelectionButton.h"
#include "screens/UIProfileSelectionController.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <variant>

using platform::GameObject;

namespace {
// The profile popup with its four buttons, each with a highlight and a progress badge.
struct ProfilesWorld : FlowWorld {
    ProfilesWorld() {
        popup = profiles->AddComponent<UIProfileSelectionController>();
        for (int id = 0; id < UsersController::kProfileCount; ++id) {
            GameObject* object = profiles->createChild("Profile " + std::to_string(id));
            object->AddComponent<platform::Image>();
            object->AddComponent<platform::Button>();
            object->AddComponent<platform::CanvasGroup>();
            auto* button = object->AddComponent<UIProfileSelectionButton>();
            button->ProfileId = id;
            button->ImageSelected = object->createChild("Selected")->AddComponent<platform::Image>();
            GameObject* badge = object->createChild("Level");
            button->ImageLevel = badge->AddComponent<platform::Image>();
            button->TextLevel = badge->createChild("Text")->AddComponent<platform::Label>();
            // The popup gets the buttons in order of id, and the fixture keeps them in an array
            // indexed by id. That array has four places, so kProfileCount must not grow beyond it.
            popup->profiles.push_back(button);
            buttons[static_cast<size_t>(id)] = button;
        }
        // This start monster is what the checks for keys such as "U_1_Monster_5" rely on.
        world.userInfo->StartMonsters.push_back(monster(MonsterType::Larva));
    }
    // Opens the popup the way the settings do: the current profile's button is marked.
    void openMarked() {
        flow->ShowPopup(profiles);
        // With this flag on, the current profile's button is highlighted, half transparent and not
        // clickable. It is set after ShowPopup, so UpdateAllProfiles has to run again for the
        // buttons to follow it.
        popup->allowToSelectCurrentProfile = true;
        popup->UpdateAllProfiles();
    }
    // Calls the handler directly, so it also works on a button that is not interactable, as the
    // first test does with the marked profile.
    void choose(int profileId) { buttons[static_cast<size_t>(profileId)]->OnClick(); }
    // The action of the last profile report, or "" when none was sent.
    std::string profileAction() const {
        // Later reports overwrite earlier ones, which leaves the last. std::get throws if the
        // first parameter is not a string.
        std::string action;
        for (const auto& e : world.analytics())
            if (e.name == "Profiles") action = std::get<std::string>(e.params[0].value);
        return action;
    }

    UIProfileSelectionController* popup;
    std::array<UIProfileSelectionButton*, 4> buttons{};
};
} // namespace

TEST(UIProfileSelection, ChoosingTheCurrentProfileNeedsNoConfirmation) {
    ProfilesWorld w;
    UsersController::Instance->CurrentProfileId(1);
    w.openMarked();
    EXPECT_FALSE(w.buttons[1]->Btn()->interactable);
    EXPECT_FLOAT_EQ(w.buttons[1]->CG()->alpha, 0.5f);
    EXPECT_TRUE(w.buttons[1]->ImageSelected->gameObject()->activeSelf());
    EXPECT_TRUE(w.buttons[2]->Btn()->interactable);
    w.popup->NextScreen = w.map;
    // Both keys are removed after the popup is open, so finding them later proves that choosing
    // the same profile writes them again.
    w.world.store().DeleteKey("LastProfileId");
    w.world.store().DeleteKey("U_1_Monster_5");
    w.choose(1);
    w.settle();
    EXPECT_FALSE(w.confirmation->gameObject()->activeSelf());
    EXPECT_EQ(w.world.store().GetInt("LastProfileId", -1), 1) << "stored again";
    EXPECT_TRUE(w.world.store().HasKey("U_1_Monster_5")) << "the start monsters again";
    EXPECT_EQ(w.flow->CurrentPanel(), w.map);
    EXPECT_FALSE(w.profiles->activeSelf());
    EXPECT_EQ(w.profileAction(), "Select Profile_1");
}

TEST(UIProfileSelection, AnotherChildsProfileIsConfirmedFirst) {
    ProfilesWorld w;
    UsersController::Instance->CurrentProfileId(0);
    w.flow->ShowPanelWithoutTransitionEffect(w.map);
    w.openMarked();
    // Set for the first, cancelled choice only. If cancelling kept it, the second choice would
    // lead to the game and not to the map.
    w.popup->NextScreen = w.game;
    w.choose(2);
    EXPECT_TRUE(w.confirmation->gameObject()->activeSelf());
    EXPECT_FALSE(w.profiles->activeSelf()) << "the confirmation took the popup's place";
    w.confirmation->Cancel();
    EXPECT_EQ(UsersController::current(), 0) << "cancelled: the profile stays";

    // Opened anew because the confirmation closed the popup; the profile is still 0, so 3 again
    // counts as another one.
    w.openMarked();
    w.choose(3);
    w.confirmation->Confirm();
    w.settle();
    EXPECT_EQ(UsersController::current(), 3);
    EXPECT_EQ(w.world.store().GetInt("LastProfileId", -1), 3);
    EXPECT_EQ(w.flow->CurrentPanel(), w.map) << "the popup forgot its next screen: the map is redrawn";
    // The last and the current panel are both the map, which shows that it was changed to itself
    // and not merely left standing.
    EXPECT_EQ(w.flow->LastPanel(), w.map);
    EXPECT_TRUE(w.world.store().HasKey("U_3_Monster_5"));
}

TEST(UIProfileSelection, FromTheSplashNothingIsMarkedAndNothingIsAsked) {
    ProfilesWorld w;
    UsersController::Instance->CurrentProfileId(0);
    // Entering from the splash leaves every button clickable, unlike openMarked(), where the
    // current profile is locked.
    w.splash->GetComponent<UIPanelSplash>()->OnProfileClick();
    for (auto* button : w.buttons)
        EXPECT_TRUE(button->Btn()->interactable) << button->ProfileId;
    w.choose(0); // the current one, and clickable
    w.settle();
    EXPECT_EQ(w.flow->CurrentPanel(), w.map);

    // The second round starts from the splash again but picks a different profile, the case that
    // would otherwise ask for confirmation.
    w.flow->ShowPanelWithoutTransitionEffect(w.splash);
    w.splash->GetComponent<UIPanelSplash>()->OnProfileClick();
    w.choose(2);
    w.settle();
    EXPECT_FALSE(w.confirmation->gameObject()->activeSelf());
    EXPECT_EQ(UsersController::current(), 2);
    EXPECT_EQ(w.flow->CurrentPanel(), w.map);
    EXPECT_FALSE(w.popup->skipConfirmationPopup) << "for one click only";
}

TEST(UIProfileSelection, TheBadgeShowsHowFarTheChildHasCome) {
    ProfilesWorld w;
    // Stored before opening, since the badge is filled when the buttons are updated. The key names
    // profile 2 explicitly, so profile 0 has no level and its badge stays hidden.
    w.world.store().SetInt(UserInfo::getPrefsKey(UserInfo::Keys::LevelOpenIndex, 2), 7);
    w.openMarked();
    EXPECT_FALSE(w.buttons[0]->ImageLevel->gameObject()->activeSelf());
    EXPECT_TRUE(w.buttons[2]->ImageLevel->gameObject()->activeSelf());
    EXPECT_EQ(w.buttons[2]->TextLevel->text, "7");
}

// Valid ids run from 0 to 3, so 9 becomes 3, and -4 becomes -1, each with a warning. A stored -1
// is accepted silently, and 2 is taken as it is.
TEST(UsersController, AStoredProfilePastTheFourIsTheLastOne) {
    const struct {
        int stored, current;
        bool warned;
    } cases[] = {{-1, -1, false}, {2, 2, false}, {9, 3, true}, {-4, -1, true}};
    for (const auto& c : cases) {
        // A new world per case starts with its own log, so warnings of one case are not counted in
        // the next.
        testing_support::ProgressWorld world;
        world.store().SetInt("LastProfileId", c.stored);
        EXPECT_EQ(UsersController::current(), c.current) << c.stored;
        // Asked a second time on purpose: the warning count below must still be 1, not 2.
        EXPECT_EQ(UsersController::current(), c.current) << c.stored;
        int warnings = 0;
        for (const auto& line : world.log())
            warnings += line.text.find("Stored profile") != std::string::npos ? 1 : 0;
        EXPECT_EQ(warnings, c.warned ? 1 : 0) << "said once: " << c.stored;
        // Without an explicit id the key uses the corrected profile: a stored 9 gives
        // "U_3_LevelOpenIndex", and -4 gives "U_-1_LevelOpenIndex".
        EXPECT_EQ(UserInfo::getPrefsKey(UserInfo::Keys::LevelOpenIndex),
                  "U_" + std::to_string(c.current) + "_LevelOpenIndex");
    }
}
