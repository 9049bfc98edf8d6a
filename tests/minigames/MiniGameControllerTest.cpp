/*
 * Drives the mini-game host directly, past the screen's tap and its delay, and checks which game
 * it starts, what a win does to the monster and which monster counts as unhappy. A case that
 * starts games builds a MiniGameWorld and opens the screen first. A game then runs until win()
 * ends it or the host puts it away, and the end panel and the dimmed background show which of the
 * two happened. getEmotionMonster is static and answers without an open screen.
 */
#include "minigames/MiniGameWorld.h"

#include "minigames/MiniGameController.h"
#include "monsters/Monster.h"
#include "platform/Scene.h"

#include <gtest/gtest.h>

using G = MiniGameController::GameType;

namespace {
// Null when the world was built with too few monsters: they come in type order, so Ice needs
// MiniGameWorld(4).
std::shared_ptr<Monster> collected(MiniGameWorld& w, MonsterType type) {
    for (auto& m : w.world.userInfo->CollectedFriends())
        if (m->MonsterType == type) return m;
    return nullptr;
}
} // namespace

TEST(MiniGameController, StartsTheGameEachMonsterNamesAndDimsOnlyBehindTheMemoryCards) {
    MiniGameWorld w(4);
    w.addAllGames();
    w.open();
    // The rows share one world and no game is ended between them, so a start also has to put away
    // the game before it.
    const struct {
        MonsterType monster;
        G game;
    } rows[] = {{MonsterType::Magnet, G::CountTo10},
                {MonsterType::Fire, G::MemoryGame},
                {MonsterType::Hypnosis, G::LetterTracing},
                {MonsterType::Ice, G::MonsterPetting}};
    for (const auto& row : rows) {
        SCOPED_TRACE(monsterTypeName(row.monster));
        auto monster = collected(w, row.monster);
        ASSERT_TRUE(monster);
        w.host->StartRandomGame(monster);
        // addAllGames stores each game at its enum value, so the same cast finds it again.
        TestMiniGame* game = w.games[static_cast<size_t>(row.game)];
        EXPECT_EQ(w.host->CurrentGame(), game);
        EXPECT_EQ(w.host->CurrentMonster(), monster);
        EXPECT_EQ(game->initMonster, monster);
        EXPECT_FALSE(game->GameOver);
        // One game at a time: the one before went away.
        for (G other : {G::CountTo10, G::MonsterPetting, G::LetterTracing, G::MemoryGame})
            EXPECT_EQ(w.games[static_cast<size_t>(other)]->gameObject()->activeSelf(), other == row.game);
        // On at the second row and off again at the third: a start has to set the background both
        // ways.
        EXPECT_EQ(w.host->GrayOutBackground->activeSelf(), row.game == G::MemoryGame);
    }
    // Destroying is not winning, so the victory panel stays away.
    w.host->DestroyGame();
    EXPECT_FALSE(w.host->CurrentGame());
    EXPECT_FALSE(w.host->GrayOutBackground->activeSelf());
    EXPECT_FALSE(w.endPanel()->activeSelf());
}

TEST(MiniGameController, AGameThatIsNotThereEndsAtOnceOnTheVictoryPanel) {
    // The memory game is the one that dims the screen, so without it the background must stay off
    // too.
    for (G game : {G::None, G::MemoryGame}) {
        MiniGameWorld w(2);
        w.open();
        w.host->setGame(game, nullptr); // as a build without that game has it
        w.host->StartGame(game);
        EXPECT_FALSE(w.host->CurrentGame());
        EXPECT_FALSE(w.host->GrayOutBackground->activeSelf());
        EXPECT_TRUE(w.endPanel()->activeSelf());
    }
}

TEST(MiniGameController, AWonGameResetsTheMoodAndTheThanksFollowTheMoodItStartedWith) {
    // Two failures make it angry, ten make it sad, three days away make it bored. A happy monster
    // has no clip of its own and gets the sad one.
    const struct {
        int failures, daysAway;
        MonsterEmotionTypes before;
        const char* thanks;
    } rows[] = {{2, 0, MonsterEmotionTypes::Angry, MiniGameWorld::kAngry},
                {0, 3, MonsterEmotionTypes::Bored, MiniGameWorld::kBored},
                {10, 0, MonsterEmotionTypes::Sad, MiniGameWorld::kSad},
                {0, 0, MonsterEmotionTypes::Happy, MiniGameWorld::kSad}};
    for (const auto& row : rows) {
        // The last two rows share a clip, so the failure count tells them apart.
        SCOPED_TRACE(row.thanks + std::to_string(row.failures));
        MiniGameWorld w(1);
        w.addAllGames();
        w.open();
        auto monster = collected(w, MonsterType::Magnet);
        monster->setIsReady(true);
        // The count is held twice: the saved one is read back after the win, the monster's own
        // feeds updateEmotionType.
        w.world.userInfo->SetMonsterLevelFaled(*monster, row.failures);
        monster->setLevelFaled(row.failures);
        monster->setLastUse(row.daysAway);
        monster->updateEmotionType();
        ASSERT_EQ(monster->EmotionType(), row.before);
        w.host->StartRandomGame(monster);
        TestMiniGame* game = w.games[static_cast<size_t>(G::CountTo10)];
        game->win();
        EXPECT_TRUE(game->GameOver);
        EXPECT_FALSE(game->gameObject()->activeSelf());
        EXPECT_FALSE(w.host->CurrentGame());
        EXPECT_EQ(monster->EmotionType(), MonsterEmotionTypes::Happy);
        EXPECT_EQ(w.world.userInfo->GetMonsterLevelFaled(*monster), 0);
        // Chosen from the mood after the reset, the clip would be kSad in every row, and the angry
        // and bored rows would fail.
        EXPECT_EQ(w.audio->playCount(row.thanks), 1u);
        EXPECT_TRUE(w.endPanel()->activeSelf());
    }
}

TEST(MiniGameController, TheUnhappyMonsterIsTheFirstReadyOneThatOffersAGame) {
    {
        // Failing levels does not upset a monster that is not grown yet.
        MiniGameWorld young(1);
        young.world.userInfo->SetMonsterLevelFaled(*collected(young, MonsterType::Magnet), 10);
        EXPECT_FALSE(MiniGameController::getEmotionMonster());
    }
    MiniGameWorld w(4);
    EXPECT_FALSE(MiniGameController::getEmotionMonster()); // none is ready
    w.makeReady(1, 0);                                     // Magnet ready and happy
    EXPECT_FALSE(MiniGameController::getEmotionMonster());
    w.makeReady(3, 2); // Hypnosis angry
    auto unhappy = MiniGameController::getEmotionMonster();
    ASSERT_TRUE(unhappy);
    EXPECT_EQ(unhappy->MonsterType, MonsterType::Hypnosis);
    // Hypnosis was unhappy first, yet the answer moves to Fire: the place in the collection
    // decides, not who has waited longest.
    w.makeReady(2, 10); // Fire sad, and stored before Hypnosis
    unhappy = MiniGameController::getEmotionMonster();
    ASSERT_TRUE(unhappy);
    EXPECT_EQ(unhappy->MonsterType, MonsterType::Fire);
}
