#include "scene/GameSceneWorld.h"

#include "monsters/Monster.h"
#include "platform/KeyValueStore.h"
#include "progress/UserInfo.h"
#include "shell/UILevelEndController.h"

#include <functional>

using platform::GameObject;

namespace {

// A child with three levels open picks the third from the map and plays it with a mistake in every
// segment, until the lost level's end opens. `onTheMap` runs once the map is shown.
bool loseALevel(GameSceneWorld& w, const std::function<void()>& onTheMap = {}) {
    UIController& f = w.flow();
    if (!w.press(f.SplashPanel.get(), "Button - Play", [&] { return w.settledOn(f.MapPanel.get()); }))
        return false;
    if (onTheMap) onTheMap();
    return w.press(f.MapPanel.get(), "Pin - Level 2",
                   [&] { return w.settledOn(f.MonsterSelectionPanel.get()); }) &&
           w.press(f.MonsterSelectionPanel.get(), "Touch Area",
                   [&] { return w.settledOn(f.GamePanel.get()); }) &&
           w.playLevel(1) && w.parts.game->CurrentLevelStars() == 0;
}

// The child watches the level's end to its end.
bool watchTheEnd(GameSceneWorld& w) {
    auto* end = w.flow().LevelEndPopup->GetComponent<UILevelEndController>();
    for (float t = 0; t < 20 && !end->sequenceDone(); t += 1.0f / 60)
        w.step();
    return end->sequenceDone();
}

void threeLevelsOpen() {
    auto& store = platform::KeyValueStore::instance();
    store.SetInt("LastProfileId", 0);
    store.SetInt(UserInfo::getPrefsKey(UserInfo::Keys::LevelOpenIndex, 0), 3);
}

} // namespace

// A grown monster that the child failed twice before is angry at this third loss: its status comes up
// in front of the level's end, a tap on its close button sends it away, and play is no longer held.
TEST(LevelEndScene, AnAngryMonstersStatusOverALostLevelClosesUnderTheFinger) {
    GameSceneWorld w(threeLevelsOpen);
    ASSERT_TRUE(loseALevel(w, [] {
        UserInfo& info = *UserInfo::Instance;
        auto larva = info.CollectedFriends().front();
        larva->setGage(3);
        larva->setIsReady(true);
        info.SetMonsterLevelFaled(*larva, 2);
    }));
    ASSERT_TRUE(watchTheEnd(w));
    UIController& f = w.flow();
    GameObject* status = f.MonsterStatusPopup.get();
    ASSERT_TRUE(status->activeSelf()) << "a grown monster complains the first time";
    EXPECT_EQ(f.OpenPopup(), f.LevelEndPopup.get()) << "over the level's end, which stays";
    EXPECT_TRUE(w.parts.game->IsPausePopup());
    ASSERT_TRUE(w.press(status, "Button - Close", [&] { return !status->activeSelf(); }));
    EXPECT_FALSE(w.parts.game->IsPausePopup());
    ASSERT_TRUE(w.press(f.LevelEndPopup.get(), "Button - Retry Fail",
                        [&] { return w.settledOn(f.GamePanel.get()); }));
}
