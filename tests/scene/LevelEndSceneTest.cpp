#include "scene/GameSceneWorld.h"

#include "monsters/Monster.h"
#include "monsters/MonsterSpritesController.h"
#include "platform/Camera.h"
#include "platform/KeyValueStore.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Canvas.h"
#include "progress/UserInfo.h"
#include "scene/MonsterFigureTemplates.h"
#include "screens/UILevelEndController.h"

#include <algorithm>
#include <functional>

using platform::GameObject;
using platform::Vec2;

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

// Where a world point is drawn, in canvas units.
Vec2 onCanvas(platform::Vec3 world) {
    return platform::Canvas::viewportToCanvas(platform::Camera::main()->WorldToViewportPoint(world).xy());
}

// How wide a button is drawn, in canvas units.
float drawnWidth(GameObject* button) {
    return button->transform.size.x * std::abs(button->transform.lossyScale().x);
}

} // namespace

// A lost level's end is the child's next try: the monster is sad in the window where the iris closes,
// the plaque shows the stars still to win, and retrying is as easy to hit as the map.
TEST(LevelEndScene, ALostLevelShowsTheSadMonsterInTheWindowTheEmptyStarsAndABigRetry) {
    GameSceneWorld w(threeLevelsOpen);
    ASSERT_TRUE(loseALevel(w));
    UIController& f = w.flow();
    GameObject* popup = f.LevelEndPopup.get();
    // The buttons pop in one after another; retrying, the lost child's first choice, is in by the time
    // the map is.
    GameObject* retry = GameSceneWorld::find(popup, "Button - Retry Fail");
    GameObject* map = GameSceneWorld::find(popup, "Button - Map");
    for (float t = 0; t < 3 && map->transform.localScale.x != 1; t += 1.0f / 60)
        w.step();
    EXPECT_EQ(map->transform.localScale.x, 1);
    EXPECT_EQ(retry->transform.localScale.x, 1);
    ASSERT_TRUE(watchTheEnd(w));

    GameObject* figure = w.scene().Find("monster");
    ASSERT_TRUE(figure);
    auto* animator = figure->GetComponentInChildren<platform::Animator>();
    ASSERT_TRUE(animator);
    const auto& sad = figure->GetComponent<MonsterSpritesController>()->monster->SadStates;
    EXPECT_NE(std::find(sad.begin(), sad.end(), animator->GetInteger("EmotionState")), sad.end());
    EXPECT_TRUE(animator->isInState("Sad")) << animator->currentStateName();

    // The iris's hole is a little above the popup's middle, 330 units from it to its rim at rest; the
    // figure's body, some 0.6 of its square picture, stands wholly inside it.
    GameObject* iris = popup->child(0);
    const float scale = iris->transform.lossyScale().x;
    const Vec2 hole = iris->transform.position().xy() + Vec2{0, 55 * scale};
    const Vec2 at = onCanvas(figure->transform.position());
    const Vec2 edge =
        onCanvas(figure->transform.position() + platform::Vec3{MonsterFigureTemplates::kFigureSize, 0, 0});
    const float body = 0.3f * (edge.x - at.x);
    EXPECT_LT(Vec2::distance(at, hole) + body, 330 * scale) << "the monster at " << at.x << ", " << at.y;

    GameObject* stars = GameSceneWorld::find(popup, "Stars");
    GameObject* lost = GameSceneWorld::find(popup, "Stars Lost");
    ASSERT_TRUE(lost);
    EXPECT_FALSE(stars->activeInHierarchy());
    EXPECT_TRUE(lost->activeInHierarchy()) << "the plaque is not left empty";
    EXPECT_EQ(lost->transform.position().xy(), stars->transform.position().xy()) << "on the plaque";

    EXPECT_TRUE(retry->activeInHierarchy());
    EXPECT_GE(drawnWidth(retry), drawnWidth(map) - 0.5f);
    ASSERT_TRUE(w.press(popup, "Button - Retry Fail", [&] { return w.settledOn(f.GamePanel.get()); }));
}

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
