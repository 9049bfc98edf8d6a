// The mini-games' demonstrations: a ghost of the first number carried to the mouth, a stroke across a
// petting zone, and the hand alone for the other games.
#include "content/GameType.h"
#include "tutorial/HandWorld.h"

#include "platform/ui/CanvasGroup.h"

#include <algorithm>
#include <gtest/gtest.h>

using platform::GameObject;
using platform::Vec3;
using TS = TutorialController::TutorialState;

namespace {
// The counting game's own behaviour on a number tile.
struct NumberTile : platform::Component {
    // The ghost is a copy of the number with its components, and the test reads the copy's own
    // NumberTile, so this component has to be cloneable.
    PLATFORM_CLONEABLE(NumberTile)
};
float distance(const GameObject& a, Vec3 b) {
    return Vec3::distance(a.transform.position(), b);
}
} // namespace

TEST(TutorialMiniGames, CountToTenCarriesAGhostOfTheFirstNumberToTheMouthAgainAndAgain) {
    HandWorld w;
    const Vec3 mouth{300, 120, 0};
    w.addMonster(mouth);
    GameObject* numbers = w.canvas->createChild("Numbers");
    GameObject* one = numbers->createChild("LetterPrefab 1");
    // The number starts about 770 units from the mouth (700 across, 320 up), so a ghost seen
    // within 40 of the mouth must have been carried there.
    one->transform.localPosition = {-400, -200, 0};
    one->AddComponent<platform::Image>();
    auto* tile = one->AddComponent<NumberTile>();

    w.controller->StartTutorial(GameType::CountTo10);
    EXPECT_EQ(w.controller->getState(), TS::InGame);
    ASSERT_TRUE(w.stepUntil([&] { return static_cast<bool>(w.run()->countToTenLetter); }, 0.2f));
    // This Ref turns false when its ghost is destroyed, which is how the wait below notices that
    // the ghost has been eaten.
    platform::Ref<GameObject> ghost = w.run()->countToTenLetter;
    EXPECT_EQ(ghost->parent(), numbers);
    EXPECT_NE(ghost->name, "LetterPrefab 1") << "the game never finds the ghost as its own number";
    EXPECT_EQ(w.world.scene().Find("LetterPrefab 1"), one);
    auto* group = ghost->GetComponent<platform::CanvasGroup>();
    ASSERT_TRUE(group);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    // The copy keeps its look but not its behaviour: the image stays on while the tile component
    // is off, and the original tile is untouched.
    EXPECT_FALSE(ghost->GetComponent<NumberTile>()->enabled());
    EXPECT_TRUE(ghost->GetComponent<platform::Image>()->enabled());
    EXPECT_TRUE(tile->enabled()) << "the real number still plays";
    EXPECT_TRUE(w.hand->activeSelf());

    w.world.step(10);
    EXPECT_EQ(ghost->transform.position(), w.hand->transform.position()) << "the ghost goes with the hand";
    // The ghost is eaten at the mouth, and the hand is back at the number in the same frame.
    float closest = distance(*ghost, mouth);
    ASSERT_TRUE(w.stepUntil(
        [&] {
            // The distance is sampled on each frame while the ghost exists, because once it is
            // destroyed there is no position left to read. The last sample falls short of the
            // mouth, hence the tolerance of 40.
            if (ghost) closest = std::min(closest, distance(*ghost, mouth));
            return !ghost;
        },
        1.5f));
    EXPECT_LT(closest, 40);
    ASSERT_TRUE(w.stepUntil([&] { return static_cast<bool>(w.run()->countToTenLetter); }, 0.5f));
    EXPECT_LT(distance(*w.hand, one->transform.position()), 40) << "and again from the number";
    // The two children are the number itself and the one new ghost.
    EXPECT_EQ(numbers->childCount(), 2u) << "one ghost at a time";

    w.controller->EndTutorial();
    w.world.step();
    EXPECT_EQ(numbers->childCount(), 1u) << "the ghost goes with the run";
}

TEST(TutorialMiniGames, PettingStrokesAcrossTheZoneAgainAndAgain) {
    HandWorld w;
    GameObject* game = w.canvas->createChild("Petting");
    GameObject* zones = game->createChild("PettingZones");
    GameObject* belly = zones->createChild("Belly");
    belly->transform.size = {300, 200};
    belly->transform.localPosition = {50, -100, 0};

    w.controller->StartTutorial(belly);
    EXPECT_EQ(w.controller->getState(), TS::InGame);
    // The hand moves up to the object that holds the zones, two levels above the belly, and not
    // into the zone itself.
    ASSERT_TRUE(w.stepUntil([&] { return w.hand->parent() == game; }, 0.3f));
    // A stroke spans 0.45 of the zone's width to either side of its centre: 50 - 135 = -85 to 50 +
    // 135 = 185.
    const float left = 50 - 0.45f * 300, right = 50 + 0.45f * 300;
    EXPECT_NEAR(w.hand->transform.position().x, left, 20);
    for (int stroke = 0; stroke < 2; ++stroke) {
        ASSERT_TRUE(w.stepUntil([&] { return w.hand->transform.position().x > right - 1; }, 1)) << stroke;
        const float y = w.hand->transform.position().y;
        EXPECT_TRUE(y <= -50 && y >= -150) << "about the zone's height: " << y;
        // The hand has only 0.2 s to be back near the left end, against the second allowed for a
        // stroke. The height check above permits a quarter of the zone's 200 either way: -100 plus
        // or minus 50.
        ASSERT_TRUE(w.stepUntil([&] { return w.hand->transform.position().x < left + 20; }, 0.2f)) << stroke;
    }
    EXPECT_EQ(w.hand->transform.localScale, Vec3::one());

    // The zone goes: the stroking stops where it was.
    w.world.scene().Destroy(belly);
    w.world.stepSeconds(1); // the stroke under way ends
    const Vec3 stopped = w.hand->transform.position();
    w.world.stepSeconds(0.5f);
    EXPECT_EQ(w.hand->transform.position(), stopped);
}

TEST(TutorialMiniGames, OtherGamesShowTheHandStillAtTheStart) {
    HandWorld w;
    // Started by game type alone, so no zone is given to stroke. A run exists and the hand shows,
    // but its state stays Inactive and the position must not change at all.
    w.controller->StartTutorial(GameType::MonsterPetting);
    ASSERT_TRUE(w.run());
    EXPECT_EQ(w.run()->State, TS::Inactive);
    EXPECT_TRUE(w.hand->activeSelf());
    const Vec3 at = w.hand->transform.position();
    w.world.stepSeconds(1);
    EXPECT_EQ(w.hand->transform.position(), at);
}
