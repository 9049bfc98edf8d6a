/*
 * Checks popups, the splash, the transition cover and the scene loader, each test in a world of
 * its own. Most tests put a controller on one of FlowWorld's bare panels, fill in the fields it
 * needs and only then open the panel through the flow, because opening is when the controller
 * reads the stored flags, the profile or the level's result. They then read back sprites, colours
 * and active flags. Popups open within the call, while panel changes run behind the cover and need
 * time to pass first.
 */
#include "screens/FlowWorld.h"

#include "platform/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progress/UserInfo.h"
#include "progress/UsersController.h"
#include "screens/UILevelEndController.h"
#include "screens/UILevelWinStarsDisplay.h"
#include "screens/UIPanelSplash.h"
#include "screens/UIPauseController.h"
#include "screens/UISettingsController.h"
#include "screens/UIStatusController.h"
#include "services/SceneLoader.h"

#include <gtest/gtest.h>
#include <string>

using platform::Color;
using platform::GameObject;
using platform::Image;

TEST(UIPauseController, ButtonsShowTheSwitchesAndTheBackKeyCloses) {
    FlowWorld w;
    w.world.userInfo->SetMusic(false);
    auto* pause = w.pause->AddComponent<UIPauseController>();
    pause->MusicButtonImage = w.pause->createChild("Music")->AddComponent<Image>();
    pause->SoundButtonImage = w.pause->createChild("Sound")->AddComponent<Image>();
    pause->MusicOffColor = Color::rgb255(1, 2, 3);
    w.flow->ShowPanelWithoutTransitionEffect(w.game);
    w.flow->ShowPopup(w.pause);
    // No frame has passed since the popup opened, so the colours must be set during ShowPopup.
    // Music was switched off and sound left on, so the two buttons must differ.
    EXPECT_EQ(pause->MusicButtonImage->color, Color::rgb255(1, 2, 3));
    EXPECT_EQ(pause->SoundButtonImage->color, pause->SoundOnColor);
    EXPECT_EQ(w.canvas->children().back().get(), w.pause) << "drawn over the other screens";
    // The popup gets one frame open before the key is sent, and another in which to answer it.
    w.world.step();
    w.world.back();
    w.world.step();
    EXPECT_FALSE(w.pause->activeSelf());
    EXPECT_EQ(w.flow->OpenPopup(), nullptr);
}

TEST(UISettingsController, ShowsTheCurrentProfilesPicture) {
    FlowWorld w;
    auto* users = UsersController::Instance.get();
    // The profile id is the index into this list: id 2 picks the third entry, p2.
    users->ProfileSprites = {"Sprites/UI/p0", "Sprites/UI/p1", "Sprites/UI/p2", "Sprites/UI/p3"};
    auto* settings = w.settings->AddComponent<UISettingsController>();
    settings->ProfileIcon = w.settings->createChild("Icon")->AddComponent<Image>();
    w.flow->ShowPopup(w.settings);
    EXPECT_EQ(settings->ProfileIcon->sprite, "") << "no profile chosen yet";
    w.flow->ClosePopup(w.settings);
    users->CurrentProfileId(2);
    w.flow->ShowPopup(w.settings);
    EXPECT_EQ(settings->ProfileIcon->sprite, "Sprites/UI/p2");
}

TEST(UIStatusController, ShowsTheMoodAndSendsTheChildToTheMiniGames) {
    FlowWorld w;
    auto* status = w.status->AddComponent<UIStatusController>();
    status->TitleImg = w.status->createChild("Title")->AddComponent<Image>();
    status->IconImg = w.status->createChild("Icon")->AddComponent<Image>();
    status->MonsterHolder = w.status->createChild("Holder");
    status->Title_Sad = "Sprites/UI/title_sad";
    status->Icon_Sad = "Sprites/UI/icon_sad";
    status->Title_Angry = "Sprites/UI/title_angry"; // no angry icon: the icon stays
    // A registered template stands for the sad figure of each monster.
    platform::Resources::registerTemplate("Test/SadIce", [](GameObject& root) { root.name = "SadIce"; });
    // The field init uses for an Ice monster. It names the template registered above, so the
    // figure is built without any artwork.
    status->SadMonster_m2e4 = "Test/SadIce";
    w.flow->ShowPopup(w.status);

    auto ice = FlowWorld::monster(MonsterType::Ice);
    w.world.userInfo->SetEmotionType(*ice, MonsterEmotionTypes::Sad);
    status->init(ice);
    EXPECT_EQ(status->TitleImg->sprite, "Sprites/UI/title_sad");
    EXPECT_EQ(status->IconImg->sprite, "Sprites/UI/icon_sad");
    ASSERT_NE(status->sadMonster(), nullptr);
    EXPECT_EQ(status->sadMonster()->parent(), status->MonsterHolder.get());
    // Kept only to print its address if the check on the holder fails; it is not dereferenced once
    // the second init has replaced the figure.
    GameObject* first = status->sadMonster();

    auto fire = FlowWorld::monster(MonsterType::Fire); // no figure for it
    w.world.userInfo->SetEmotionType(*fire, MonsterEmotionTypes::Angry);
    status->init(fire);
    // The frame leaves room for a removal that is not finished inside init, before the holder's
    // children are counted.
    w.world.step();
    EXPECT_EQ(status->TitleImg->sprite, "Sprites/UI/title_angry");
    EXPECT_EQ(status->IconImg->sprite, "Sprites/UI/icon_sad");
    EXPECT_EQ(status->sadMonster(), nullptr) << "the earlier figure went away";
    EXPECT_EQ(w.status->FindChild("Holder")->childCount(), 0u) << first;

    status->OnOKClick();
    w.settle();
    EXPECT_EQ(w.flow->CurrentPanel(), w.miniGames);
    EXPECT_FALSE(w.status->activeSelf());
    const auto& last = w.world.analytics().back();
    EXPECT_EQ(last.name, "Sel");
}

TEST(UIPanelSplash, PlayWaitsForTheLevelsAndANewChildChoosesAProfileFirst) {
    FlowWorld w;
    w.flow->SplashScreenStartButton = w.splash->createChild("Play");
    w.world.step();
    EXPECT_FALSE(w.flow->SplashScreenStartButton->activeSelf());
    // FlowWorld switches off loading at start, so the test itself reports the levels as loaded;
    // the button is looked for a frame later.
    w.play->onLevelsLoaded();
    w.world.step();
    EXPECT_TRUE(w.flow->SplashScreenStartButton->activeSelf());
    EXPECT_EQ(w.world.analytics().front().screen, "Splash Screen");

    // No profile has been chosen in this test, so play stops at the choice of one; with a profile
    // id stored, the same click leads to the map.
    w.splash->GetComponent<UIPanelSplash>()->OnPlayClick();
    w.settle();
    EXPECT_EQ(w.flow->CurrentPanel(), w.splash);
    EXPECT_EQ(w.flow->OpenPopup(), w.profiles);
}

TEST(UILevelEndController, ShowsTheLevelsStars) {
    FlowWorld w;
    auto* end = w.levelEnd->AddComponent<UILevelEndController>();
    GameObject* stars = w.levelEnd->createChild("Stars");
    auto* display = stars->AddComponent<UILevelWinStarsDisplay>();
    // Pointers to the three references let the loop fill them: i = 0 makes "Star 1" and sets
    // StarImage1.
    platform::Ref<Image>* images[3] = {&display->StarImage1, &display->StarImage2, &display->StarImage3};
    for (int i = 0; i < 3; ++i)
        *images[i] = stars->createChild("Star " + std::to_string(i + 1))->AddComponent<Image>();
    end->Stars = stars;
    // The win must be in place before the popup opens, since the result is read then. No monster
    // is offered, so NextLevel leads to the game and not to the discover screen.
    w.winOneStar(nullptr);
    w.flow->ShowPopup(w.levelEnd);
    EXPECT_TRUE(end->isWin);
    EXPECT_TRUE(stars->activeSelf());
    EXPECT_EQ(display->StarImage1->color.a, 1);
    EXPECT_LT(display->StarImage2->color.a, 1) << "an unearned star stays dark";
    EXPECT_EQ(stars->child(0)->transform.localScale.x, 0) << "the stars wait to pop in";
    end->NextLevel();
    w.settle();
    EXPECT_EQ(w.flow->CurrentPanel(), w.game);
    EXPECT_FALSE(w.levelEnd->activeSelf()) << "a panel change closes the popup";
}

TEST(UIScreenTransitionEffect, CoversSwapsAndUncovers) {
    FlowWorld w;
    auto* cover = w.effect->AddComponent<Image>();
    w.flow->ShowPanel(w.map);
    // After 0.15 s the cover must be part grown, at a scale between 0.3 and 0.7; after 0.15 + 0.2
    // = 0.35 s the panels must have been swapped.
    w.world.stepSeconds(0.15f);
    EXPECT_EQ(cover->sprite, UIScreenTransitionEffect::kCoverSprite);
    EXPECT_GT(w.effect->transform.localScale.x, 0.3f);
    EXPECT_LT(w.effect->transform.localScale.x, 0.7f);
    EXPECT_EQ(w.flow->CurrentPanel(), w.splash);
    w.world.stepSeconds(0.2f);
    EXPECT_EQ(w.flow->CurrentPanel(), w.map) << "swapped once covered";
    w.settle();
    EXPECT_FALSE(w.effect->activeSelf());
}

TEST(SceneLoader, HoldsTheNextSceneForTheMinimumTime) {
    testing_support::TestWorld world;
    auto* holder = world.scene().createObject("Loader");
    auto* loader = holder->AddComponent<SceneLoader>();
    loader->loadingText = holder->createChild("Text")->AddComponent<platform::Label>();
    loader->minimumTime = 1;
    loader->scene = "Game";
    std::string asked;
    bool activated = false;
    // The fake load's first function answers false throughout and the scene is still activated, so
    // in this test elapsed time alone releases it.
    loader->loadScene = [&](const std::string& name) {
        asked = name;
        return SceneLoader::Loading{[] { return false; }, [&] { activated = true; }};
    };
    world.step();
    EXPECT_EQ(loader->loadingText->text, "Loading...");
    EXPECT_EQ(asked, "Game");
    // One step and 0.9 s stay short of the 1 s minimum; a further 0.2 s passes it.
    world.stepSeconds(0.9f);
    EXPECT_FALSE(activated);
    world.stepSeconds(0.2f);
    EXPECT_TRUE(activated);
}
