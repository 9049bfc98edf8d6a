#include "game/GameContext.h"

#include "content/XMLTool.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

// The newest live context is the one the game reads; when it goes, the one before is current again.
TEST(GameContext, TheNewestLiveContextIsCurrent) {
    GameContext outer;
    EXPECT_EQ(&GameContext::current(), &outer);
    {
        GameContext inner;
        EXPECT_EQ(&GameContext::current(), &inner);
        inner.refusedLevels.insert(2);
        EXPECT_FALSE(XMLTool::isLevelPlayable(2));
    }
    EXPECT_EQ(&GameContext::current(), &outer);
    EXPECT_TRUE(XMLTool::isLevelPlayable(2));
}

// What a run left behind, with a context or without one, is not seen by the next game.
TEST(GameContext, NothingOfOneGameReachesTheNext) {
    GameContext::current().refusedLevels.insert(4); // no game is built: the detached context
    {
        testing_support::TestWorld first;
        EXPECT_TRUE(XMLTool::isLevelPlayable(4)) << "made before any game, it is thrown away";
        first.gameContext().refusedLevels.insert(5);
        first.gameContext().sceneBuilt = true;
        first.gameContext().loadMonsterAsset = [](const std::string&) { return nullptr; };
    }
    EXPECT_TRUE(XMLTool::isLevelPlayable(5));
    testing_support::TestWorld second;
    EXPECT_TRUE(XMLTool::isLevelPlayable(5));
    EXPECT_FALSE(second.gameContext().sceneBuilt);
    EXPECT_FALSE(second.gameContext().loadMonsterAsset);
    EXPECT_FALSE(second.gameContext().request.callout);
}
