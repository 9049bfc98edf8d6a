/*
 * Plays short levels holding booster stones and checks what each booster does to the board, score,
 * countdown, drag and request bubble. A test builds a level, starts it, finds the booster tile,
 * then feeds it to the monster or drags it or a letter across other stones. World time moves only
 * when a test steps it, so the waits are chosen to land before or after an effect's end. The last
 * test leaves play aside and checks the booster assets and the parsing of type names.
 */
#include "letters/MealWorld.h"

#include "content/Booster.h"
#include "letters/BoosterController.h"
#include "levelplay/IceBoosterGaugeController.h"
#include "monsters/Monster.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/ui/Image.h"
#include "services/AudioController.h"
#include "support/ScratchDir.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using K = MonsterInputType;
using LS = LetterController::LetterState;

namespace {

// Level index 4: every score carries a factor of 1.05.
constexpr int kLevelIndex = 4;

// The bonus is text, so a case can pass an amount that is no number. With null the stone keeps the
// bonusScore it was built with.
Stone booster(const std::string& type, const std::string& spawnId, const char* bonus = nullptr) {
    Stone s = LevelPlayWorld::stone(type, spawnId);
    if (bonus) s.bonusScore = bonus;
    return s;
}

// Gives the first booster among the letters, or null if there is none. Tests also use null as the
// sign that a booster was eaten or never placed.
BoosterController* boosterTile(MealWorld& w) {
    for (auto* l : w.letters())
        if (auto* b = dynamic_cast<BoosterController*>(l)) return b;
    return nullptr;
}

// Eaten tiles can still be in the letter list, so they are skipped along with inactive ones.
// Sorting lets a test compare the result with a fixed list whatever order the stones were created
// in.
std::vector<std::string> board(MealWorld& w) {
    std::vector<std::string> values;
    for (auto* l : w.letters())
        if (l->stone() && l->gameObject()->activeInHierarchy() && l->State() != LS::Eaten)
            values.push_back(l->stone()->value);
    std::sort(values.begin(), values.end());
    return values;
}

// The child presses the booster and lets it go over the monster, which eats it.
void feed(MealWorld& w, LetterController* tile) {
    // The tile needs a frame over the monster before the release. The 0.6 seconds that follow
    // count against any timed effect: a shield of 4 seconds has about 3.4 left when feed returns,
    // which is why its case asks for more than 3.
    w.press(tile);
    w.world.move(GamePanelScene::kMonsterPosition);
    w.world.step();
    w.releaseOverMonster();
    w.world.stepSeconds(0.6f);
}

// The effect is looked up by the last part of its template path, so
// "Gameplay/Boosters/Effects/Shield" looks for "Shield". A path with no slash is used whole,
// because npos + 1 wraps to 0. Only direct children are searched.
platform::GameObject* effectOn(LetterController& letter, const std::string& templatePath) {
    const std::string name = templatePath.substr(templatePath.rfind('/') + 1);
    for (const auto& child : letter.gameObject()->children())
        if (child->name == name) return child.get();
    return nullptr;
}

} // namespace

// Each booster fed to the monster: the board, the score and the clock after it.
TEST(BoosterEffects, EachBoosterEatenChangesTheSegmentItsOwnWay) {
    // One row per booster. An empty boardAfter means the segment is lost, and then clockRuns is
    // not looked at; an empty alsoCheck means the row has nothing more to test.
    struct Case {
        std::string name;
        std::vector<Stone> stones; // the asked letter is "a"
        std::vector<std::string> boardAfter;
        int scoreAfter;
        bool clockRuns;
        std::function<void(MealWorld&)> alsoCheck;
    };
    const Stone a = LevelPlayWorld::stone("a", "1"), b = LevelPlayWorld::stone("b", "11");
    const std::vector<Case> cases = {
        {"freeze",
         {a, b, booster("FreezeTime", "6")},
         {"a", "b"},
         0,
         false,
         [](MealWorld& w) {
             EXPECT_TRUE(w.game().isFreezeTimer);
             EXPECT_TRUE(w.game().FreezeGauge->isRun);
         }},
        {"fire", {a, b, booster("FireWrongLetter", "6")}, {"a"}, 0, true, {}},
        // With nothing wrong on the playground the fire finds nothing to burn and play goes on.
        {"fire with no wrong letter",
         {a, LevelPlayWorld::stone("a", "11"), booster("FireWrongLetter", "6")},
         {"a", "a"},
         0,
         true,
         [](MealWorld& w) { EXPECT_EQ(w.game().State(), GameState::SegmentIdle); }},
        {"lose the segment", {a, b, booster("LoseSegment", "6")}, {}, 0, true, {}},
        {"magnet",
         {a, b, booster("MagnetLetter", "6")},
         {"a", "b"},
         0,
         true,
         [](MealWorld& w) { EXPECT_TRUE(w.game().toDoMagnet); }},
        {"slow motion",
         {a, b, booster("SlowMovment", "6")},
         {"a", "b"},
         0,
         true,
         [](MealWorld& w) {
             EXPECT_GT(w.game().slowBoosterDuration, 4);
             // Slow motion halves the speed while it lasts, 250 becoming 125.
             EXPECT_FLOAT_EQ(w.game().calcSpeed(250), 125);
         }},
        {"the request again", {a, b, booster("ShowCallout", "6")}, {"a", "b"}, 0, true, {}},
        // 50 with the factor of level index 4, truncated; a stone without a usable amount gives the game's.
        {"bonus", {a, b, booster("BonusLetter", "6", "50")}, {"a", "b"}, 52, true, {}},
        {"bonus without an amount", {a, b, booster("BonusLetter", "6", "lots")}, {"a", "b"}, 210, true, {}},
        {"shield",
         {a, b, booster("Shield", "6")},
         {"a", "b"},
         0,
         true,
         [](MealWorld& w) { EXPECT_GT(w.game().shildBoosterDuration, 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own world, so a freeze or shield from one row can't reach the next.
        MealWorld w;
        w.play(MealWorld::level(K::Letter, {LevelPlayWorld::segment({"a"}, c.stones)}, 30), kLevelIndex);
        ASSERT_TRUE(w.startAndSettle());
        BoosterController* tile = boosterTile(w);
        ASSERT_NE(tile, nullptr);
        ASSERT_TRUE(tile->Model());
        // Copied while the tile is still there, because the sound is looked up after the tile has
        // been eaten.
        const std::string sound = tile->Model()->Sound;
        EXPECT_FALSE(sound.empty());

        feed(w, tile);
        if (c.boardAfter.empty()) w.world.stepSeconds(1); // the stones vanish
        EXPECT_EQ(board(w), c.boardAfter);
        // With the 1.05 factor a bonus of 50 makes 52.5, cut to 52, and 210 is 200 x 1.05.
        EXPECT_EQ(w.game().CurrentLevelScore(), c.scoreAfter);
        EXPECT_EQ(AudioController::Instance->playCount(sound), 1u) << "its own sound";
        if (c.alsoCheck) c.alsoCheck(w);
        if (c.boardAfter.empty()) continue; // the lost segment's clock is no longer of interest
        // The counter goes up as time passes, so a larger value a second later means the clock is
        // running and an equal one means it is held.
        const float before = w.game().CountdownCounter();
        w.world.stepSeconds(1);
        EXPECT_EQ(w.game().CountdownCounter() > before, c.clockRuns);
    }
}

// Eaten with 3 seconds left, the freeze holds the countdown for 5 seconds; the 3 seconds then run down.
TEST(BoosterEffects, FreezeHoldsTheCountdownForItsWholeTime) {
    MealWorld w;
    w.play(MealWorld::level(K::Letter,
                            {LevelPlayWorld::segment(
                                {"a"}, {LevelPlayWorld::stone("a", "1"), booster("FreezeTime", "6")})},
                            10),
           kLevelIndex);
    ASSERT_TRUE(w.startAndSettle());
    // The counter rises towards the segment's 10 seconds, so 7 leaves the 3 seconds the test
    // needs.
    while (w.game().CountdownCounter() < 7)
        w.world.step();
    BoosterController* tile = boosterTile(w);
    ASSERT_NE(tile, nullptr);
    // The steps of feed() are written out here because its closing 0.6 seconds would run past the
    // moment the freeze begins, and the timing below is measured from that moment.
    w.press(tile);
    w.world.move(GamePanelScene::kMonsterPosition);
    w.world.step();
    w.releaseOverMonster();
    // The freeze may already be on at the release or may follow once the game is idle again, so
    // both are accepted before stepping to its first frame.
    ASSERT_TRUE(w.game().isFreezeTimer || w.stepUntil(GameState::SegmentIdle, 1));
    while (!w.game().isFreezeTimer)
        w.world.step();
    // Time and counter are taken in the same frame, as the start of the freeze and the value it
    // must hold.
    const float frozenAt = platform::Time::time();
    const float counter = w.game().CountdownCounter();
    IceBoosterGaugeController& gauge = *w.game().FreezeGauge;
    EXPECT_EQ(AudioController::Instance->playCount(gauge.iceAudio), 1u);

    // Half of the 5 seconds has gone, so the gauge stands at 1 - 2.5 / 5 = 0.5.
    w.world.stepSeconds(2.5f);
    EXPECT_NEAR(gauge.value, 0.5f, 0.02f) << "the gauge drains over 5 seconds";
    // This brings the total to 4.8 seconds, between the gauge stopping at 4.5 and the countdown
    // resuming at 5. Both checks below depend on landing in that gap.
    w.world.stepSeconds(2.3f);
    EXPECT_FALSE(gauge.isRun) << "dry at 0.1, after 4.5 seconds";
    EXPECT_TRUE(w.game().isFreezeTimer) << "and half a second more";
    EXPECT_FLOAT_EQ(w.game().CountdownCounter(), counter);
    // About 0.2 seconds of freeze and 3 of countdown remain, which fits in the limit of 4.
    ASSERT_TRUE(w.stepUntil(GameState::SegmentLoseAnimation, 4));
    // With the counter at 7 the whole span is 5 + 3 = 8 seconds. A freeze that was cut short or
    // that let the countdown run would fall outside the quarter second allowed.
    const float ranFor = platform::Time::time() - frozenAt;
    EXPECT_NEAR(ranFor, 5 + (10 - counter), 0.25f);
}

// A second freeze fills the gauge again rather than adding to it or letting the first one's end cut it.
TEST(BoosterEffects, ASecondFreezeStartsTheGaugeAgain) {
    MealWorld w;
    w.play(
        MealWorld::level(K::Letter, {LevelPlayWorld::segment({"a"}, {LevelPlayWorld::stone("a", "1")})}, 30),
        kLevelIndex);
    ASSERT_TRUE(w.startAndSettle());
    IceBoosterGaugeController& gauge = *w.game().FreezeGauge;
    // The gauge is started directly, so no booster stone is needed and the moment of each start is
    // exact.
    gauge.startFrezz();
    w.world.stepSeconds(4.7f); // dry; the countdown goes on 0.5 s later
    gauge.startFrezz();
    // By now 5.7 seconds have passed since the first start, beyond its end at 5, so a freeze still
    // on must come from the second. One second into a full gauge leaves 1 - 1 / 5 = 0.8.
    w.world.stepSeconds(1);
    EXPECT_TRUE(w.game().isFreezeTimer);
    EXPECT_NEAR(gauge.value, 0.8f, 0.02f);
}

// A dragged letter that touches the shield carries it: for 4 seconds of play it may cross wrong letters.
TEST(BoosterEffects, TheShieldPicksUpDuringADragAndLetsItCrossWrongLetters) {
    MealWorld w;
    w.play(MealWorld::level(K::Letter,
                            {LevelPlayWorld::segment(
                                {"a"}, {LevelPlayWorld::stone("a", "1"), booster("Shield", "6"),
                                        LevelPlayWorld::stone("b", "11"), LevelPlayWorld::stone("a", "2")})},
                            30),
           kLevelIndex);
    ASSERT_TRUE(w.startAndSettle());
    // Two stones show "a", so the dragged one is picked by its spawn point; front() is only a
    // starting value. The Ref lets the test check after the merge that the letter still exists.
    platform::Ref<LetterController> a = w.letters().front();
    for (auto* l : w.letters())
        if (l->spawnId == 1) a = l;
    w.press(a.get());
    // The order matters: the shield at 6 has to be picked up before the b at 11 is crossed, and
    // the second a at 2 comes last to show that the drag is still alive.
    for (int id : {6, 11, 2}) {
        w.world.move(GamePanelScene::spawnPoint(id));
        w.world.step();
    }
    ASSERT_TRUE(a);
    EXPECT_EQ(a->State(), LS::Selected) << "the b is crossed";
    EXPECT_EQ(a->numSubLetters, 1) << "the second a merges";
    EXPECT_EQ(boosterTile(w), nullptr) << "the shield was eaten by the touch";
    EXPECT_NE(effectOn(*a, "Gameplay/Boosters/Effects/Shield"), nullptr) << "the dragged letter shows it";

    // The finger stays down during the wait, so the same drag outlives its shield and the b at 11
    // can be tried again.
    w.world.stepSeconds(4.2f);
    EXPECT_EQ(effectOn(*a, "Gameplay/Boosters/Effects/Shield"), nullptr) << "gone with the shield";
    w.world.move(GamePanelScene::spawnPoint(11));
    w.world.step();
    EXPECT_EQ(a->State(), LS::Idle) << "after 4 seconds the b cancels the drag";
}

// The storm dragged across a stone loses the segment there and then, and the segment still ends: no meal
// follows it, and the countdown does not run while the loss is shown.
TEST(BoosterEffects, TheStormDraggedAcrossAStoneEndsTheSegmentLost) {
    MealWorld w;
    w.play(MealWorld::level(K::Letter,
                            {LevelPlayWorld::segment(
                                 {"a"}, {LevelPlayWorld::stone("a", "1"), booster("LoseSegment", "6")}),
                             LevelPlayWorld::segment({"a"}, {LevelPlayWorld::stone("a", "1")})},
                            30),
           kLevelIndex);
    ASSERT_TRUE(w.startAndSettle());
    // Here the booster itself is dragged, and it is never released: touching the stone is enough
    // to change the state within one step.
    w.press(boosterTile(w));
    w.world.move(GamePanelScene::spawnPoint(1));
    w.world.step();
    EXPECT_EQ(w.game().State(), GameState::SegmentLoseAnimation);
    // Three seconds let the loss play out and the second segment begin. The count of won segments
    // must still be 0.
    w.world.stepSeconds(3);
    EXPECT_EQ(w.game().CurrentSegmentIndex(), 1) << "the next segment comes";
    EXPECT_EQ(w.game().SucsessSegment(), 0);
}

// The magnet fired during a drag pulls an equal letter to the dragged one; with none there it waits.
TEST(BoosterEffects, TheMagnetPullsAnEqualLetterToTheNextDrag) {
    for (bool equalThere : {true, false}) {
        SCOPED_TRACE(equalThere ? "an equal letter" : "no equal letter");
        MealWorld w;
        // The stone at 14 is the only difference between the two rounds, an equal letter in one
        // and a wrong one in the other.
        std::vector<Stone> stones = {LevelPlayWorld::stone("a", "1"), booster("MagnetLetter", "6"),
                                     LevelPlayWorld::stone(equalThere ? "a" : "b", "14")};
        w.play(MealWorld::level(K::Letter, {LevelPlayWorld::segment({"a"}, stones)}, 30), kLevelIndex);
        ASSERT_TRUE(w.startAndSettle());
        // The magnet is eaten with no letter being dragged, so its flag stays set until the drag
        // below.
        feed(w, boosterTile(w));
        ASSERT_TRUE(w.game().toDoMagnet);
        platform::Ref<LetterController> a;
        for (auto* l : w.letters())
            if (l->spawnId == 1) a = l;
        w.press(a.get());
        // A move of 10 units is enough to count as a drag. The letter stays near its own place, so
        // a merge comes from the pull and not from a touch.
        w.world.move(GamePanelScene::spawnPoint(1) + platform::Vec2{10, 0});
        w.world.step();
        w.world.stepSeconds(1.5f);
        EXPECT_FALSE(w.game().toDoMagnet) << "the drag used it";
        EXPECT_EQ(a->State(), LS::Selected) << "the drag goes on";
        EXPECT_EQ(a->numSubLetters, equalThere ? 1 : 0);
        // The pulled letter merges and leaves one stone, while the b stays beside the a and leaves
        // two. The flag is clear in both rounds.
        EXPECT_EQ(board(w).size(), equalThere ? 1u : 2u);
    }
}

// The bubble has to be hidden first, or finding it active after the feed would prove nothing.
TEST(BoosterEffects, TheRequestShowsAgainInALevelThatHidesIt) {
    MealWorld w;
    Level level = MealWorld::level(
        K::Letter,
        {LevelPlayWorld::segment({"a"}, {LevelPlayWorld::stone("a", "1"), booster("ShowCallout", "6")})}, 30);
    level.hideCallout = 1;
    w.play(std::move(level), kLevelIndex);
    ASSERT_TRUE(w.startAndSettle());
    platform::GameObject* bubble = w.callout()->bubbleImage->gameObject();
    // The wait ends after 6 seconds at the latest, so a bubble that never hides fails the check
    // below and doesn't keep the test looping.
    const float until = platform::Time::time() + 6;
    while (bubble->activeSelf() && platform::Time::time() < until)
        w.world.step();
    ASSERT_FALSE(bubble->activeSelf()) << "the bubble blinked once and hid";
    feed(w, boosterTile(w));
    EXPECT_TRUE(bubble->activeSelf());
}

// "monsterbooster" is the playing monster's own booster once it is ready; before, the stone is left out.
// Any other value that is not exactly a booster type stays a letter.
TEST(BoosterEffects, TheMonsterBoosterIsTheReadyMonstersOwn) {
    for (bool ready : {false, true}) {
        SCOPED_TRACE(ready ? "ready" : "growing");
        MealWorld w;
        auto monster = std::make_shared<Monster>();
        monster->booster = BoosterType::Shield;
        monster->setIsReady(ready);
        w.play(MealWorld::level(K::Letter,
                                {LevelPlayWorld::segment({"a"}, {LevelPlayWorld::stone("a", "1"),
                                                                 LevelPlayWorld::stone("monsterbooster", "6"),
                                                                 LevelPlayWorld::stone("freezeTime", "11")})},
                                30),
               kLevelIndex);
        // The monster is in place before the segment starts, since the special stone takes its
        // type from it and depends on its being ready.
        w.game().setCurrentMonster(monster);
        ASSERT_TRUE(w.startAndSettle());
        BoosterController* tile = boosterTile(w);
        if (!ready) {
            EXPECT_EQ(tile, nullptr);
            // The special stone is absent altogether, not shown as a letter, while "freezeTime"
            // with its small f remains as ordinary text.
            EXPECT_EQ(board(w), (std::vector<std::string>{"a", "freezeTime"}));
            continue;
        }
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->Model()->Type, BoosterType::Shield);
        EXPECT_EQ(tile->MainImage->sprite, "Sprites/Boosters/shield");
        EXPECT_EQ(tile->OutlineImage->sprite, "Sprites/Boosters/shield_ring");
        EXPECT_EQ(tile->displayedText(), "") << "a booster shows no letter";
    }
}

// Every booster type has its asset with its pictures and sound; a name that is not exactly a member is none.
TEST(BoosterEffects, EveryTypeHasItsAssetAndOnlyExactNamesAreTypes) {
    LevelPlayWorld world; // the play screen brings the effect templates
    // The position of a name is cast straight to the enum, so the names and the enum values must
    // keep the same order, from 0 without gaps.
    for (size_t i = 0; i < Booster::BoosterNames.size(); ++i) {
        const auto type = static_cast<BoosterType>(i);
        auto asset = Booster::load(type);
        ASSERT_TRUE(asset) << Booster::BoosterNames[i];
        EXPECT_EQ(asset->Type, type) << Booster::BoosterNames[i];
        // Both endings are tried for each path, which lets pictures and sound share one check.
        for (const std::string& path : {asset->Icon, asset->SelectedIcon, asset->Sound})
            EXPECT_TRUE(platform::Resources::locate(path, {".svg", ".ogg"})) << path;
        // An effect on the letter is optional, and an empty path means the booster has none.
        if (!asset->EffectOnLetterPrefab.empty()) {
            EXPECT_TRUE(platform::Resources::hasTemplate(asset->EffectOnLetterPrefab))
                << asset->EffectOnLetterPrefab;
        }
    }
    // NONE has no asset and stands apart from the values the loop goes through.
    EXPECT_EQ(Booster::load(BoosterType::NONE), nullptr);
    EXPECT_EQ(static_cast<int>(BoosterType::NONE), 100);
    EXPECT_EQ(Booster::toEnum("FreezeTime"), BoosterType::FreezeTime);
    EXPECT_EQ(Booster::toEnum("Shield"), BoosterType::Shield);
    // Matching is exact: a different case, a leading space or an empty text all give NONE.
    for (const char* notAType : {"freezetime", " Shield", "BoosterFrost", "", "Booster"})
        EXPECT_EQ(Booster::toEnum(notAType), BoosterType::NONE) << notAType;
}
