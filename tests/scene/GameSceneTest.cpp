#include "scene/GameSceneWorld.h"

#include "autoplay/ScriptedChild.h"
#include "content/Level.h"
#include "content/RTL.h"
#include "content/TextShaper.h"
#include "content/XMLTool.h"
#include "levelplay/GameplayController.h"
#include "map/LevelButtonController.h"
#include "monsters/Monster.h"
#include "monsters/MonsterSpritesController.h"
#include "parents/ParentsGate.h"
#include "parents/ParentsSettings.h"
#include "platform/AnalyticsClient.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progress/UserInfo.h"
#include "progress/UsersController.h"
#include "scene/GameScene.h"
#include "screens/UIController.h"
#include "screens/UILevelEndController.h"
#include "shared/GameState.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

using platform::GameObject;

TEST(GameScene, ANewChildGoesFromTheSplashThroughAProfileAndThePinToALevelAndBackToItsStars) {
    GameSceneWorld w;
    UIController& f = w.flow();
    ASSERT_TRUE(w.parts.game->levelsLoaded());
    EXPECT_TRUE(w.settledOn(f.SplashPanel.get()));
    GameObject* profiles = f.SelectProfilePopup.get();
    ASSERT_TRUE(w.press(f.SplashPanel.get(), "Button - Play", [&] { return profiles->activeSelf(); }))
        << "a new device asks who is playing";
    ASSERT_TRUE(w.press(profiles, "Button - Profile 2", [&] { return w.settledOn(f.MapPanel.get()); }));
    EXPECT_EQ(UsersController::current(), 2);

    // The child's one monster is picked by a tap on it, and it is the one that plays.
    ASSERT_TRUE(w.press(f.MapPanel.get(), "Pin - Level 0",
                        [&] { return w.settledOn(f.MonsterSelectionPanel.get()); }));
    EXPECT_FALSE(GameSceneWorld::find(f.MonsterSelectionPanel.get(), "Button - Next")->activeSelf());
    ASSERT_TRUE(
        w.press(f.MonsterSelectionPanel.get(), "Touch Area", [&] { return w.settledOn(f.GamePanel.get()); }));
    EXPECT_EQ(w.parts.game->CurrentLevelIndex(), 0);
    GameObject* monster = w.scene().Find("monster", true);
    ASSERT_TRUE(monster);
    EXPECT_EQ(monster->GetComponent<MonsterSpritesController>()->monster->name, "Larva");
    ASSERT_TRUE(w.playLevel());
    GameObject* levelEnd = f.LevelEndPopup.get();
    // The child watches the score fill the monster's gauge, and the monster grow, before leaving.
    auto* end = levelEnd->GetComponent<UILevelEndController>();
    for (float t = 0; t < 20 && !end->sequenceDone(); t += 1.0f / 60)
        w.step();
    ASSERT_TRUE(end->sequenceDone());
    ASSERT_TRUE(w.press(levelEnd, "Button - Map", [&] { return w.settledOn(f.MapPanel.get()); }));
    w.stepSeconds(2); // the pins pop in
    auto* first =
        GameSceneWorld::find(f.MapPanel.get(), "Pin - Level 0")->GetComponent<LevelButtonController>();
    EXPECT_TRUE(first->StarImage1->gameObject()->activeSelf()) << "the won level shows its stars";
    auto* second = GameSceneWorld::find(f.MapPanel.get(), "Pin - Level 1")->GetComponent<platform::Button>();
    EXPECT_TRUE(second->interactable) << "and the next level is open";

    // The screens the child went through were reported in order, and so was the choice of profile.
    std::vector<std::string> screens;
    int profileChoices = 0;
    for (const auto& e : w.analytics()) {
        if (e.name == platform::AnalyticsClient::kScreenViewEvent &&
            (screens.empty() || screens.back() != e.screen))
            screens.push_back(e.screen);
        if (e.name == "Profiles") ++profileChoices;
    }
    EXPECT_EQ(screens,
              (std::vector<std::string>{"Splash Screen", "Map", "Monster Select", "Level 1 - Profile: 2",
                                        "Level 1 Success - Profile: 2", "Map"}));
    EXPECT_EQ(profileChoices, 1) << "one tap on a profile chooses it once";
}

// Level 12 brings Magnet: its won level end leads to the new friend's screen, which shows Magnet and
// puts it into the collection; OK goes on to the next level's choice of monster.
TEST(GameScene, AWonLevelThatBringsAMonsterShowsTheNewFriendFirst) {
    GameSceneWorld w([] {
        auto& store = platform::KeyValueStore::instance();
        store.SetInt("LastProfileId", 0);
        store.SetInt(UserInfo::getPrefsKey(UserInfo::Keys::LevelOpenIndex, 0), 11);
        store.SetInt(UserInfo::getPrefsKey(UserInfo::Keys::LastPlayingLevel, 0), 11);
    });
    UIController& f = w.flow();
    ASSERT_TRUE(w.press(f.SplashPanel.get(), "Button - Play", [&] { return w.settledOn(f.MapPanel.get()); }));
    ASSERT_TRUE(w.press(f.MapPanel.get(), "Pin - Level 11",
                        [&] { return w.settledOn(f.MonsterSelectionPanel.get()); }));
    ASSERT_TRUE(
        w.press(f.MonsterSelectionPanel.get(), "Touch Area", [&] { return w.settledOn(f.GamePanel.get()); }));
    auto magnet = w.parts.game->CurrentLevel()->CollectableMonster;
    ASSERT_TRUE(magnet) << "the level's monster is loaded with it";
    EXPECT_EQ(magnet->name, "Magnet");
    ASSERT_TRUE(w.playLevel());
    GameObject* levelEnd = f.LevelEndPopup.get();
    auto* end = levelEnd->GetComponent<UILevelEndController>();
    for (float t = 0; t < 20 && !end->sequenceDone(); t += 1.0f / 60)
        w.step();
    ASSERT_GT(w.parts.game->CurrentLevelStars(), 0);
    EXPECT_FALSE(UserInfo::Instance->HasCollectedFriend(*magnet));

    GameObject* discover = f.DiscoverNewFriendsPanel.get();
    ASSERT_TRUE(w.press(levelEnd, "Button - Next", [&] { return w.settledOn(discover); }));
    GameObject* figure = w.scene().Find("monster");
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->GetComponent<MonsterSpritesController>()->monster, magnet);
    EXPECT_TRUE(UserInfo::Instance->HasCollectedFriend(*magnet));
    ASSERT_TRUE(w.press(discover, "Button - Ok", [&] { return w.settledOn(f.MonsterSelectionPanel.get()); }));
    EXPECT_EQ(w.parts.game->CurrentLevelIndex(), 12);
}

TEST(GameScene, TheStoredProfileAndLevelBringTheChildBackToThatLevelsPin) {
    GameSceneWorld w([] {
        auto& store = platform::KeyValueStore::instance();
        store.SetInt("LastProfileId", 1);
        store.SetInt(UserInfo::getPrefsKey(UserInfo::Keys::LevelOpenIndex, 1), 12);
        store.SetInt(UserInfo::getPrefsKey(UserInfo::Keys::LastPlayingLevel, 1), 12);
    });
    UIController& f = w.flow();
    ASSERT_TRUE(w.press(f.SplashPanel.get(), "Button - Play", [&] { return w.settledOn(f.MapPanel.get()); }))
        << "a known child goes straight to the map";
    EXPECT_EQ(UsersController::current(), 1);
    // The pin of the level played last is on the screen; the first pin is far below it.
    const float last = GameSceneWorld::find(f.MapPanel.get(), "Pin - Level 12")->transform.position().y;
    const float first = GameSceneWorld::find(f.MapPanel.get(), "Pin - Level 0")->transform.position().y;
    EXPECT_GT(last, -400);
    EXPECT_LT(last, 400);
    EXPECT_LT(first, -400);
}

// A grown-up types the gate's number at a grown-up's pace, a third of a second a key: a digit that comes
// twice in a row (922) counts twice.
TEST(GameScene, TheGatesKeysTakeTheSameDigitTwiceInQuickSuccession) {
    GameSceneWorld w;
    UIController& f = w.flow();
    GameObject* gate = f.ParentsGatePopup.get();
    ASSERT_TRUE(w.press(f.SplashPanel.get(), "Button - Parents", [&] { return gate->activeSelf(); }));
    auto* keys = gate->GetComponent<ParentsGate>();
    const auto typeKey = [&](int digit) {
        GameObject* key = GameSceneWorld::find(gate, "Key " + std::to_string(digit));
        w.tap(key->transform.position().xy());
        w.stepSeconds(0.33f);
    };
    w.stepSeconds(1); // the gate pops in
    // A wrong first digit asks another number, until one has a digit twice in a row.
    const auto repeats = [](const GateQuestion& q) {
        return q.digit(0) == q.digit(1) || q.digit(1) == q.digit(2);
    };
    for (int tries = 0; tries < 200 && !repeats(keys->question()); ++tries)
        typeKey((keys->question().digit(0) + 1) % 10);
    const GateQuestion question = keys->question();
    ASSERT_TRUE(repeats(question));
    for (int i = 0; i < GateQuestion::kDigits; ++i)
        typeKey(question.digit(i));
    w.stepSeconds(1);
    EXPECT_TRUE(w.settledOn(f.ParentsReportPanel.get()))
        << "the number " << question.digit(0) << question.digit(1) << question.digit(2);
}

// A parent opens the report from the splash, steps to the next child and goes back: the splash shows
// again with the child who was playing before.
TEST(GameScene, TheParentsReportShowsEachChildAndGoesBackToTheSplashWithTheChildOfBefore) {
    GameSceneWorld w([] { platform::KeyValueStore::instance().SetInt("LastProfileId", 3); });
    UIController& f = w.flow();
    GameObject* report = f.ParentsReportPanel.get();
    GameObject* gate = f.ParentsGatePopup.get();
    ASSERT_TRUE(w.press(f.SplashPanel.get(), "Button - Parents", [&] { return gate->activeSelf(); }))
        << "the grown-ups' gate comes first";
    EXPECT_NE(f.CurrentPanel(), report);
    // A grown-up reads the number and taps its digits on the keypad.
    const GateQuestion question = gate->GetComponent<ParentsGate>()->question();
    for (int i = 0; i < GateQuestion::kDigits; ++i) {
        const bool last = i + 1 == GateQuestion::kDigits;
        ASSERT_TRUE(w.press(gate, "Key " + std::to_string(question.digit(i)),
                            [&] { return last ? w.settledOn(report) : true; }));
    }
    EXPECT_FALSE(gate->activeSelf());
    EXPECT_EQ(platform::AnalyticsClient::instance().screen(), "Parents Report");
    auto* picture = GameSceneWorld::find(report, "Profile")->GetComponent<platform::Image>();
    EXPECT_EQ(picture->sprite, "Sprites/Profiles/profile_3");
    ASSERT_TRUE(w.press(report, "Button - Next", [&] { return UsersController::current() == 0; }))
        << "from the last child round to the first";
    EXPECT_EQ(picture->sprite, "Sprites/Profiles/profile_0");
    ASSERT_TRUE(w.press(report, "Button - Close", [&] { return w.settledOn(f.SplashPanel.get()); }));
    EXPECT_EQ(UsersController::current(), 3);
}

// Behind the gate, the report leads to the grown-ups' settings: one line per profile with a boy and a
// girl, one for the digits and one to the recordings; a tap stores the choice and marks it, and back
// leads to the report.
TEST(GameScene, TheGrownUpsSettingsAreOnePageBehindTheGateWithALineForEachSetting) {
    GameSceneWorld w([] { platform::KeyValueStore::instance().SetInt("LastProfileId", 0); });
    UIController& f = w.flow();
    GameObject* report = f.ParentsReportPanel.get();
    GameObject* settings = f.ParentsSettingsPanel.get();
    ASSERT_TRUE(settings);
    GameObject* gate = f.ParentsGatePopup.get();
    ASSERT_TRUE(w.press(f.SplashPanel.get(), "Button - Parents", [&] { return gate->activeSelf(); }));
    const GateQuestion question = gate->GetComponent<ParentsGate>()->question();
    for (int i = 0; i < GateQuestion::kDigits; ++i) {
        const bool last = i + 1 == GateQuestion::kDigits;
        ASSERT_TRUE(w.press(gate, "Key " + std::to_string(question.digit(i)),
                            [&] { return last ? w.settledOn(report) : true; }));
    }
    ASSERT_TRUE(w.press(report, "Button - Settings", [&] { return w.settledOn(settings); }));
    EXPECT_EQ(platform::AnalyticsClient::instance().screen(), "Parents Settings");

    // The lines, built from the one list of settings.
    const auto lines = ParentsSettings::lines();
    ASSERT_EQ(lines.size(), size_t(UsersController::kProfileCount) + 3);
    for (const auto& line : lines)
        EXPECT_TRUE(GameSceneWorld::find(settings, "Line - " + line.name)) << line.name;
    GameObject* secondChild = GameSceneWorld::find(settings, "Line - Voice - Profile 1");
    ASSERT_TRUE(secondChild);
    auto ring = [&](GameObject* line, const char* choice) {
        return GameSceneWorld::find(line, std::string("Ring - ") + choice)->activeSelf();
    };
    auto* info = UserInfo::Instance.get();
    EXPECT_TRUE(ring(secondChild, "Boy")) << "a boy until a grown-up says otherwise";
    EXPECT_FALSE(ring(secondChild, "Girl"));
    ASSERT_TRUE(
        w.press(secondChild, "Choice - Girl", [&] { return info->GetSpokenForm(1) == SpokenForm::Girl; }));
    EXPECT_TRUE(ring(secondChild, "Girl"));
    EXPECT_FALSE(ring(secondChild, "Boy"));
    EXPECT_EQ(info->GetSpokenForm(0), SpokenForm::Boy) << "the other children keep theirs";
    EXPECT_EQ(platform::KeyValueStore::instance().GetInt("U_1_SpokenForm", -1), 1);

    GameObject* digits = GameSceneWorld::find(settings, "Line - Digits");
    EXPECT_TRUE(ring(digits, "Eastern")) << "Eastern Arabic digits until a grown-up says otherwise";
    ASSERT_TRUE(w.press(digits, "Choice - Western", [&] { return !info->IsEasternArabicDigits(); }));
    EXPECT_TRUE(ring(digits, "Western"));
    EXPECT_EQ(UsersController::current(), 0) << "the page changes no one's turn";

    using grown_ups_language::Language;
    GameObject* language = GameSceneWorld::find(settings, "Line - Language");
    EXPECT_TRUE(ring(language, "English")) << "the desktop's language (none here) until a grown-up chooses";
    ASSERT_TRUE(w.press(language, "Choice - French",
                        [&] { return grown_ups_language::current() == Language::French; }));
    EXPECT_TRUE(ring(language, "French"));
    EXPECT_EQ(UserInfo::GetGrownUpsLanguage(), Language::French);
    ASSERT_TRUE(w.press(language, "Choice - English",
                        [&] { return grown_ups_language::current() == Language::English; }));

    ASSERT_TRUE(w.press(settings, "Button - Back", [&] { return w.settledOn(report); }));
}

// A child who switches to another window in the middle of a level finds it waiting: the level is paused
// as the pause button pauses it (the countdown stands still), and nothing is heard until the window is
// back. Away on the map, nothing pops up.
TEST(GameScene, AWindowThatGoesAwayPausesTheLevelAndItsSound) {
    GameSceneWorld w;
    UIController& f = w.flow();
    ASSERT_TRUE(
        w.press(f.SplashPanel.get(), "Button - Play", [&] { return f.SelectProfilePopup->activeSelf(); }));
    ASSERT_TRUE(w.press(f.SelectProfilePopup.get(), "Button - Profile 0",
                        [&] { return w.settledOn(f.MapPanel.get()); }));
    auto& device = w.audio();
    w.backend().queue({platform::InputEvent::Type::Away});
    w.stepSeconds(1);
    EXPECT_FALSE(f.PausePopup->activeSelf()) << "the map has no countdown to stop";
    EXPECT_FALSE(w.backend().screenKeptAwake()) << "away from a level the display may sleep";
    EXPECT_TRUE(device.allPaused());
    w.backend().queue({platform::InputEvent::Type::Back});
    w.step();
    EXPECT_FALSE(device.allPaused());

    ASSERT_TRUE(w.press(f.MapPanel.get(), "Pin - Level 0",
                        [&] { return w.settledOn(f.MonsterSelectionPanel.get()); }));
    ASSERT_TRUE(
        w.press(f.MonsterSelectionPanel.get(), "Touch Area", [&] { return w.settledOn(f.GamePanel.get()); }));
    GameplayController& game = *w.parts.game;
    EXPECT_TRUE(w.backend().screenKeptAwake()) << "a level keeps the display awake";
    // The countdown runs once the start button is pressed and the monster waits for its stones.
    for (float t = 0; t < 30 && game.State() != GameState::ThoughtBubbleAnimation; t += 1.0f / 60)
        w.step();
    ASSERT_TRUE(
        w.press(f.GamePanel.get(), "Button - Start", [&] { return game.State() == GameState::SegmentIdle; }));
    const float running = game.CountdownCounter();
    w.stepSeconds(1);
    ASSERT_EQ(game.State(), GameState::SegmentIdle);
    ASSERT_NE(game.CountdownCounter(), running) << "the countdown runs";
    w.backend().queue({platform::InputEvent::Type::Away});
    w.step();
    EXPECT_TRUE(f.PausePopup->activeSelf());
    EXPECT_TRUE(game.IsPausePopup());
    EXPECT_TRUE(device.allPaused());
    const float countdown = game.CountdownCounter();
    w.stepSeconds(5);
    EXPECT_FLOAT_EQ(game.CountdownCounter(), countdown) << "the countdown waits";
    w.backend().queue({platform::InputEvent::Type::Back});
    w.step();
    EXPECT_FALSE(device.allPaused());
    EXPECT_TRUE(f.PausePopup->activeSelf()) << "the child closes the pause popup to play on";
}
