/*
 * Plays the mini-game screen as a child does: the bubble over the monster in front, the tap that
 * picks it or is turned down, the hand-over to the host and the way back to the map. The bubble is
 * settled when a monster is located, so a test prepares the monster before open() or calls
 * onMonsterLocated again afterwards. A tap on a ready monster whose game exists sets selected, and
 * the host starts the game once kGotoMiniGameDelay has passed. Delays and animations move on when
 * the test steps the world, so the checks after a step depend on how long it was.
 */
#include "minigames/MiniGameWorld.h"

#include "minigames/MiniGameController.h"
#include "monsters/Monster.h"
#include "platform/Scene.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "screens/UIStatusController.h"
#include "shared/SceneNames.h"

#include <gtest/gtest.h>

using G = MiniGameController::GameType;

namespace {
// One event serves every handler call. The tests set nothing on it, so a tap differs from a drag
// by the order of the calls, not by a position.
platform::PointerEventData pointer;

// The figure goes by this name once it is handed over to a game, so null means that nothing was
// picked.
platform::GameObject* figureNamedMonster(MiniGameWorld& w) {
    return w.world.scene().Find(scene_names::kMonster);
}
} // namespace

TEST(UIMiniGame, TheBubbleTellsTheMoodOfAReadyMonsterAndTheArrowsShowForACollection) {
    // A null icon stands for the happy monster, which has no bubble at all.
    const struct {
        int failures, daysAway;
        const char* icon;
    } rows[] = {{2, 0, "emotion_angry"}, {0, 4, "emotion_bored"}, {10, 0, "emotion_sad"}, {0, 0, nullptr}};
    for (const auto& row : rows) {
        MiniGameWorld w(1);
        w.addAllGames();
        w.open();
        UIMiniGame* screen = w.screen();
        // With one monster there is nothing to turn to; the world of two at the end shows the
        // arrows.
        EXPECT_FALSE(screen->ButtonNext->activeSelf());
        EXPECT_FALSE(screen->ButtonPrevious->activeSelf());
        // Not grown yet: no bubble, and a tap picks nothing.
        EXPECT_FALSE(screen->StatusBubble->activeSelf());
        // Done is the pick itself, without the click handler in front of it, so the refusal has to
        // be made there.
        screen->Done();
        EXPECT_FALSE(screen->selected);
        auto monster = screen->currentMonster;
        ASSERT_TRUE(monster);
        monster->setIsReady(true);
        monster->setLevelFaled(row.failures);
        monster->setLastUse(row.daysAway);
        monster->updateEmotionType();
        // The screen opened on a monster not yet grown. Locating it again makes the bubble follow
        // the values just set.
        screen->onMonsterLocated(monster);
        EXPECT_EQ(screen->StatusBubble->activeSelf(), row.icon != nullptr);
        if (row.icon) {
            EXPECT_EQ(screen->StatusIcon->sprite, std::string("Sprites/UI/") + row.icon);
        }
    }
    MiniGameWorld two(2);
    two.open();
    EXPECT_TRUE(two.screen()->ButtonNext->activeSelf());
    EXPECT_TRUE(two.screen()->ButtonPrevious->activeSelf());
}

TEST(UIMiniGame, AMonsterStillGrowingAnswersATapWithAHopAndShowsWhatGrowsIt) {
    MiniGameWorld w(2);
    w.addAllGames();
    w.open();
    UIMiniGame* screen = w.screen();
    auto monster = screen->currentMonster;
    ASSERT_TRUE(monster);
    ASSERT_FALSE(monster->IsReady());
    // Levels count from 0, so 1 lights GrowGaugeLevels[1] and leaves its neighbours off. Both
    // values are set after open(), so the gauge has to read them at the tap.
    monster->setGage(1);
    monster->setGageValue(40);
    platform::GameObject* figure = w.bar->currentMonster();
    auto* animator = figure->GetComponentInChildren<platform::Animator>();
    ASSERT_TRUE(animator);
    platform::GameObject* gauge = screen->GrowGauge->gameObject();
    EXPECT_FALSE(gauge->activeSelf());
    EXPECT_FALSE(screen->StatusBubble->activeSelf());

    screen->OnPointerClick(pointer);
    EXPECT_FALSE(screen->selected);
    EXPECT_FALSE(figureNamedMonster(w)) << "nothing was handed over";
    // It hops with a sound, and the bubble shows a letter stone going into a mouth.
    EXPECT_EQ(w.audio->playCount("Sounds/Effects/PettingPat"), 1u);
    // The figure's EmotionState is 2 while it hops and 0 at rest.
    EXPECT_EQ(animator->GetInteger("EmotionState"), 2);
    EXPECT_TRUE(screen->showsGrowing());
    EXPECT_EQ(screen->GrowIcon->sprite, "Sprites/UI/minigame_grow");
    EXPECT_FALSE(screen->StatusIcon->gameObject()->activeSelf());
    // Its gauge pops up, as far as it has grown: the second level, 40 % on.
    EXPECT_TRUE(gauge->activeSelf());
    EXPECT_FLOAT_EQ(screen->GrowGauge->value(), 40);
    EXPECT_FALSE(screen->GrowGaugeLevels[0]->gameObject()->activeSelf());
    EXPECT_TRUE(screen->GrowGaugeLevels[1]->gameObject()->activeSelf());
    EXPECT_FALSE(screen->GrowGaugeLevels[2]->gameObject()->activeSelf());
    // Then it opens its mouth for a stone, and comes to rest; the hint stays while it is in front.
    w.world.stepSeconds(UIMiniGame::kGrowHop + 0.1f);
    EXPECT_EQ(animator->GetInteger("EmotionState"), 0);
    EXPECT_EQ(animator->GetInteger("EatState"), 1);
    // The hop and the open mouth run one after the other. With the 0.1 s left over from the step
    // before, this ends just past both.
    w.world.stepSeconds(UIMiniGame::kGrowAsk);
    EXPECT_FALSE(screen->growReacting());
    EXPECT_EQ(animator->GetInteger("EatState"), 0);
    EXPECT_TRUE(screen->showsGrowing());
    EXPECT_TRUE(gauge->activeSelf());
    // A tap again hops again; the carousel moving on takes the hint away and leaves the figure at rest.
    screen->Done();
    // The count runs from the start of the world, so the second tap makes it two.
    EXPECT_EQ(w.audio->playCount("Sounds/Effects/PettingPat"), 2u);
    EXPECT_EQ(animator->GetInteger("EmotionState"), 2);
    // The carousel moves on in the middle of the hop, so the reaction has to be cut short here;
    // otherwise the figure would keep EmotionState 2.
    screen->NextMonsterClick();
    EXPECT_FALSE(screen->StatusBubble->activeSelf());
    EXPECT_FALSE(gauge->activeSelf());
    EXPECT_EQ(animator->GetInteger("EmotionState"), 0);
    EXPECT_FALSE(screen->growReacting());
    // Grown, it shows its mood in the same bubble, without the picture of what grows it.
    monster->setIsReady(true);
    monster->setLevelFaled(2);
    monster->updateEmotionType();
    // Called by hand with the first monster, although the carousel was just sent on to the next:
    // the bubble follows the monster it is given.
    screen->onMonsterLocated(monster);
    EXPECT_TRUE(screen->StatusIcon->gameObject()->activeSelf());
    EXPECT_EQ(screen->StatusIcon->sprite, "Sprites/UI/emotion_angry");
    EXPECT_FALSE(screen->GrowIcon->gameObject()->activeSelf());
}

TEST(UIMiniGame, AMonsterWhoseGameIsStillToComeShowsTheGiftAndStaysInTheCarousel) {
    MiniGameWorld w(2);
    w.host->setGame(G::CountTo10, nullptr); // Magnet: count to ten, as if it were still to come
    // Two failures would show the angry icon, so the gift below has to win over the mood.
    w.makeReady(1, 2);
    w.open();
    UIMiniGame* screen = w.screen();
    ASSERT_TRUE(screen->currentMonster);
    EXPECT_TRUE(screen->showsComing());
    EXPECT_EQ(screen->StatusIcon->sprite, "Sprites/UI/minigame_coming");
    screen->OnPointerClick(pointer);
    EXPECT_TRUE(screen->comingShaking());
    EXPECT_FALSE(screen->selected);
    w.world.stepSeconds(2);
    EXPECT_FALSE(screen->comingShaking());
    EXPECT_FALSE(figureNamedMonster(w)); // nothing was handed over
    // Still two: a tap that is turned down must not take the monster out of the carousel.
    EXPECT_EQ(w.bar->NumMonsters, 2);
    EXPECT_TRUE(screen->ButtonNext->activeSelf());
    EXPECT_FALSE(w.host->CurrentGame());
    // Once the game is there, the same monster shows its mood instead.
    w.addGame(G::CountTo10);
    screen->onMonsterLocated(screen->currentMonster);
    EXPECT_FALSE(screen->showsComing());
    // The two failures from the start still count, as neither the tap nor the shake changed the
    // mood.
    EXPECT_EQ(screen->StatusIcon->sprite, "Sprites/UI/emotion_angry");
}

TEST(UIMiniGame, APickStartsOneGameAndTheVictoryPanelLeadsBackToTheMap) {
    MiniGameWorld w(2);
    w.addAllGames();
    w.makeReady(1, 2);
    w.open();
    UIMiniGame* screen = w.screen();
    // A tap that ends a drag picks nothing.
    screen->OnBeginDrag(pointer);
    // The click arrives before OnEndDrag, so the screen must already know of the drag from
    // OnBeginDrag.
    screen->OnPointerClick(pointer);
    EXPECT_FALSE(screen->selected);
    w.bar->DragBy(0.5f); // a little way; released, the carousel slides back onto the same monster
    screen->OnEndDrag(pointer);
    w.world.stepSeconds(1);
    ASSERT_TRUE(screen->currentMonster);
    ASSERT_EQ(screen->currentMonster->MonsterType, MonsterType::Magnet);
    screen->OnPointerClick(pointer);
    // An impatient second tap during the delay must not start the game twice; inits stays at 1
    // below.
    screen->OnPointerClick(pointer);
    EXPECT_TRUE(screen->selected);
    EXPECT_FALSE(screen->ButtonNext->activeSelf());
    EXPECT_FALSE(screen->StatusBubble->activeSelf());
    // The extra 0.2 s carries the world past the delay, so the game has been started when it is
    // checked.
    w.world.stepSeconds(UIMiniGame::kGotoMiniGameDelay + 0.2f);
    TestMiniGame* game = w.games[static_cast<size_t>(G::CountTo10)];
    EXPECT_EQ(game->inits, 1);
    EXPECT_EQ(w.host->CurrentGame(), game);
    ASSERT_TRUE(figureNamedMonster(w));
    ASSERT_TRUE(game->animator());
    // Set while the game is played and cleared again by the win, when the cheer takes over.
    EXPECT_TRUE(game->animator()->GetBool("IsMiniGame"));

    game->win();
    w.world.stepSeconds(1);
    platform::GameObject* end = w.endPanel();
    EXPECT_TRUE(end->activeSelf());
    // The monster cheers on the victory panel.
    EXPECT_FALSE(game->animator()->GetBool("IsMiniGame"));
    EXPECT_EQ(game->animator()->GetInteger("EmotionState"), 2);
    EXPECT_EQ(screen->currentMonster->EmotionType(), MonsterEmotionTypes::Happy);
    // Found by the object's name, so renaming the button in the screen breaks this test.
    platform::GameObject* map = end->FindChild("Button - Map");
    ASSERT_TRUE(map);
    map->GetComponent<platform::Button>()->onClick.Invoke();
    EXPECT_EQ(w.flow->CurrentPanel(), w.map);
    EXPECT_FALSE(w.panel->activeSelf());
    // False when the panel itself or anything above it is off, so it does not matter which of them
    // was switched.
    EXPECT_FALSE(end->activeInHierarchy());
}

TEST(UIMiniGame, TheStatusPopupOpensTheCarouselOnItsMonster) {
    MiniGameWorld w(3);
    // The third monster, so a carousel that merely opened at its first place would fail the check.
    w.makeReady(3, 2); // Hypnosis, the third
    auto* popup = w.world.scene().createObject("Status")->AddComponent<UIStatusController>();
    w.world.step();
    popup->init(MiniGameController::getEmotionMonster());
    popup->OnOKClick();
    // open() is not used here: the popup has to show the panel itself, and gets the six steps that
    // open() allows.
    w.world.step(6);
    EXPECT_EQ(w.flow->CurrentPanel(), w.panel);
    ASSERT_TRUE(w.screen()->currentMonster);
    EXPECT_EQ(w.screen()->currentMonster->MonsterType, MonsterType::Hypnosis);
}

TEST(UIMiniGame, TheBackKeyLeadsToTheMapOnlyWhileNoGameIsPlayed) {
    MiniGameWorld w(1);
    w.addAllGames();
    // Ready with no failures: a happy monster can be picked as well, since the mood plays no part
    // in it.
    w.makeReady(1, 0);
    w.open();
    w.screen()->Done();
    w.world.stepSeconds(UIMiniGame::kGotoMiniGameDelay + 0.2f);
    ASSERT_TRUE(w.host->CurrentGame());
    // The key is ignored while the host has a game, so the child stays on the panel.
    w.world.back();
    w.world.step(2);
    EXPECT_EQ(w.flow->CurrentPanel(), w.panel);
    // Ends the game without a win. The same key then leads to the map, which shows that the game
    // alone held it back.
    w.host->DestroyGame();
    w.world.back();
    w.world.step(2);
    EXPECT_EQ(w.flow->CurrentPanel(), w.map);
}
