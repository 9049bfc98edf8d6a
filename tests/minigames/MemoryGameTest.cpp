/*
 * Plays the card matching mini-game from the deal to the victory panel in a simulated world, and
 * reads its couples from XML. MemoryWorld brings a game to a known point in stages: started, dealt
 * face up, then all face down and open to touches. From there tests tap cards by place and wait
 * for a state, mostly by polling frame by frame, not by fixed times. The game's isPause flag ties
 * this together: while it is set, touches on cards are ignored. Expectations about a deal compare
 * couples by address, since cards share the couple objects held by the game.
 */
#include "minigames/MiniGameWorld.h"

#include "minigames/MemoryGame.h"
#include "minigames/MemoryGameCard.h"
#include "minigames/MemoryGameCouple.h"
#include "minigames/MiniGameController.h"
#include "monsters/Monster.h"
#include "platform/AnalyticsClient.h"
#include "platform/Camera.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/anim/Animator.h"
#include "scene/MemoryGameScene.h"
#include "services/Analitics.h"
#include "shared/SceneNames.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

using G = MiniGameController::GameType;
using Status = MemoryGameCard::CardStatus;

namespace {

// The time that until() and the shake measurement count for one world.step().
constexpr float kFrame = 1.0f / 60;

MemoryGame& game() {
    return *MemoryGame::Instance;
}

// The argument is the card's index in the layout, 0 to kCards - 1. It is not the card's own
// place(), which tells its side of the couple: 1 for the stone with the letter, 2 for the picture.
// The index is not checked, so a -1 from a search has to be caught before it gets here.
MemoryGameCard& card(int place) {
    return *game().cards[size_t(place)];
}

// The mini-game screen with the memory monster (Fire, the second) in front, grown and sad, for a
// child who has reached `group`.
struct MemoryWorld : MiniGameWorld {
    explicit MemoryWorld(int group = 1) : MiniGameWorld(2) {
        makeReady(2, 10);
        bar->DefaultMonster = MonsterType::Fire;
        open();
        // Set before any start, because the deal draws its couples from the groups reached.
        world.userInfo->SetLastLetterGroup(group);
    }
    void start() {
        host->StartGame(G::MemoryGame);
        world.step();
    }
    // The cards have been dealt, face up.
    void dealt() {
        // The cards come out when the title is over; 0.05 s more puts the world just after the
        // deal, before place 0 begins to turn down.
        start();
        world.stepSeconds(MemoryGame::kTitleSeconds + 0.05f);
    }
    // Dealt, and every card has turned face down once.
    void ready() {
        // The result of until() is dropped here, so a deal that fails to finish within 10 s shows
        // up in the caller's expectations.
        dealt();
        until([] { return !game().isPause; }, 10);
    }
    // Tests the condition before each step, so one that already holds costs no frame, and once
    // more after the last step. Returns false when the time runs out.
    bool until(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            world.step();
        }
        return done();
    }
    void tapCard(int place) { world.tap(MemoryGameScene::cardPosition(place)); }
    // The game before it was first played, when it has no instance yet.
    MemoryGame& built() const { return *dynamic_cast<MemoryGame*>(host->game(G::MemoryGame)); }
    // No card is up or turning and touches are taken again.
    bool settle() {
        // Both conditions are needed: with a single card up the pause is off but openCards() is 1,
        // and while a wrong pair turns back the pause is still on.
        return until([] { return !game().isPause && game().openCards() == 0; }, 10);
    }
    void waitOpen(int place) {
        // Waits for the turn to end, not for Status::Open: the second card of a wrong pair goes
        // from Opening to Wrong.
        until([place] { return card(place).status() != Status::Opening; }, 3);
    }
};

bool goTogether(int a, int b) {
    // The sides are passed along with the couples because a match does not need the same couple: a
    // stone and a picture of two couples with one letter go together, two stones do not.
    return MemoryGameCouple::matches(*card(a).Couple, card(a).place(), *card(b).Couple, card(b).place());
}

// A face-down card that goes with `place`, or -1.
int partnerOf(int place) {
    // Matched cards are passed over, as they stay open and cannot be turned again.
    for (int p = 0; p < MemoryGameScene::kCards; ++p)
        if (p != place && !card(p).matched() && goTogether(place, p)) return p;
    return -1;
}

// Unlike partnerOf this does not pass over matched cards, so it is meant for a board where no pair
// has been found yet.
int wrongFor(int place) {
    for (int p = 0; p < MemoryGameScene::kCards; ++p)
        if (p != place && !goTogether(place, p)) return p;
    return -1;
}

} // namespace

TEST(MemoryGame, CardsAreDealtFaceUpAndTurnDownOneByOneBeforeAnyCanBeTouched) {
    MemoryWorld w;
    w.dealt();
    for (int p = 0; p < MemoryGameScene::kCards; ++p) {
        ASSERT_TRUE(card(p).Couple) << p;
        EXPECT_EQ(card(p).status(), Status::Open) << p;
        // A turn of 180 is face up and 0 is face down.
        EXPECT_FLOAT_EQ(card(p).turn(), 180);
    }
    EXPECT_TRUE(game().isPause);
    EXPECT_NE(game().cover().find("card_cover_"), std::string::npos);
    // Place 0 goes down first, firstShowing after the deal; place 11 2.2 s after it.
    w.world.stepSeconds(game().firstShowing + 0.05f);
    EXPECT_EQ(card(0).status(), Status::Closeing);
    EXPECT_EQ(card(11).status(), Status::Open);
    // The tapped card is fully closed by now, so its own state would allow a turn; what holds the
    // touch back is the pause, which lasts until all twelve are down.
    w.until([] { return card(0).status() == Status::Close; }, 2);
    w.tapCard(0);
    EXPECT_EQ(card(0).status(), Status::Close) << "no touch while the others are still dealt";
    EXPECT_EQ(game().openCards(), 0);
    ASSERT_TRUE(w.until([] { return !game().isPause; }, 6));
    EXPECT_EQ(game().ready(), MemoryGameScene::kCards);
    for (int p = 0; p < MemoryGameScene::kCards; ++p)
        EXPECT_EQ(card(p).status(), Status::Close) << p;
    // The camera has risen, so the monster peeks from under the cards.
    EXPECT_FLOAT_EQ(platform::Camera::main()->transform().position().y, MemoryGame::kCameraHeight);
    w.host->DestroyGame();
    // The camera is shared with the rest of the scene, so leaving the game has to undo the rise.
    EXPECT_FLOAT_EQ(platform::Camera::main()->transform().position().y, 0) << "the camera is back down";
}

TEST(MemoryGame, TwoCardsTurnAtATimeAndAThirdTapWaitsForThePairToBeJudged) {
    MemoryWorld w;
    w.ready();
    const int first = 0, second = wrongFor(0);
    int third = -1;
    // The lowest place that is neither of the two; starting at 1 leaves out the first card.
    for (int p = 1; p < MemoryGameScene::kCards && third < 0; ++p)
        if (p != second) third = p;
    w.tapCard(first);
    EXPECT_EQ(card(first).status(), Status::Opening);
    EXPECT_FALSE(game().isPause) << "one card up: a second may be turned";
    // Tapped without waiting for the first to finish. The pause goes on with this second card,
    // which is what limits the turn to two.
    w.tapCard(second);
    EXPECT_EQ(card(second).status(), Status::Opening) << "both turn together";
    EXPECT_TRUE(game().isPause);
    EXPECT_EQ(game().openCards(), 2);
    // A third tap while the two turn, and again while they shake, is ignored.
    w.tapCard(third);
    EXPECT_EQ(card(third).status(), Status::Close);
    // The pair is judged when the second card has finished turning, so Wrong is expected right
    // after the wait.
    w.waitOpen(second);
    ASSERT_EQ(card(second).status(), Status::Wrong);
    w.tapCard(third);
    EXPECT_EQ(card(third).status(), Status::Close);
    EXPECT_EQ(game().openCards(), 2);
    ASSERT_TRUE(w.settle());
    w.tapCard(third);
    EXPECT_EQ(card(third).status(), Status::Opening) << "the pair is judged: the next card turns";
}

TEST(MemoryGame, ALetterAndAPictureOfItsWordStayOpenBounceAndTheWordIsHeard) {
    MemoryWorld w;
    w.ready();
    // Group 1 deals both couples of أ: the stone of one matches the picture of the other.
    int stone = -1, picture = -1;
    // With two couples of أ on the board, the last stone found is kept, and the picture must then
    // come from the other couple.
    for (int p = 0; p < MemoryGameScene::kCards; ++p)
        if (card(p).place() == 1 && card(p).Couple->letter == "أ") stone = p;
    for (int p = 0; p < MemoryGameScene::kCards; ++p)
        if (card(p).place() == 2 && card(p).Couple->letter == "أ" && card(p).Couple != card(stone).Couple)
            picture = p;
    ASSERT_GE(stone, 0);
    ASSERT_GE(picture, 0);
    w.tapCard(stone);
    w.waitOpen(stone);
    // The first card of a try is remembered as selected until the second one is judged.
    EXPECT_EQ(game().selected(), &card(stone));
    w.tapCard(picture);
    w.waitOpen(picture);
    for (int p : {stone, picture}) {
        EXPECT_EQ(card(p).status(), Status::Open) << p;
        EXPECT_TRUE(card(p).matched()) << p;
        EXPECT_TRUE(card(p).bouncing()) << p;
        ASSERT_TRUE(card(p).matchEffect());
        EXPECT_TRUE(card(p).matchEffect()->activeSelf());
    }
    // Counts cards, not pairs: one match adds 2.
    EXPECT_EQ(game().completed(), 2);
    EXPECT_FALSE(game().isPause);
    // Taking the cards from two couples makes the two words differ, so it can be told whose is
    // spoken: the picture's, not the stone's.
    EXPECT_EQ(w.audio->playCount(card(picture).Couple->matchClip), 1u) << "the picture's word";
    EXPECT_EQ(w.audio->playCount(card(stone).Couple->matchClip), 0u);
    EXPECT_EQ(w.audio->playCount("Sounds/Effects/CardMatch"), 1u);
    // The bounce goes down, up past its size and settles at 1.
    float lowest = 1, highest = 1;
    w.until(
        [&] {
            // Sampled once a frame, so the extremes may miss the true peak a little; the 0.01
            // below allows for that.
            const float s = card(stone).transform().localScale.x;
            lowest = std::min(lowest, s);
            highest = std::max(highest, s);
            return !card(stone).bouncing();
        },
        2);
    EXPECT_NEAR(lowest, 0.9f, 0.01f);
    EXPECT_NEAR(highest, 1.2f, 0.01f);
    EXPECT_FLOAT_EQ(card(stone).transform().localScale.x, 1);
    // A matched card no longer reacts.
    w.tapCard(stone);
    EXPECT_EQ(card(stone).status(), Status::Open);
    EXPECT_EQ(game().openCards(), 0);
}

TEST(MemoryGame, AWrongPairShakesForShakeTimeAndBothTurnBack) {
    MemoryWorld w;
    w.ready();
    // No pair has been matched yet, as wrongFor needs.
    const int first = 3, second = wrongFor(3);
    w.tapCard(first);
    w.waitOpen(first);
    w.tapCard(second);
    w.waitOpen(second);
    ASSERT_EQ(card(first).status(), Status::Wrong);
    ASSERT_EQ(card(second).status(), Status::Wrong);
    EXPECT_EQ(w.audio->playCount("Sounds/Effects/CardNotMatch"), 1u);
    EXPECT_EQ(game().selected(), nullptr);
    float tilt = 0;
    float shaking = 0;
    // Time is counted in whole frames, hence the tolerance of two frames below. The limit of 3 s
    // keeps a shake that does not end from hanging the test.
    while (card(first).status() == Status::Wrong && shaking < 3) {
        tilt = std::max(tilt, std::fabs(card(first).tilt()));
        w.world.step();
        shaking += kFrame;
    }
    EXPECT_NEAR(shaking, game().shakeTime, 2 * kFrame);
    EXPECT_GT(tilt, 1) << "a shake a child sees";
    EXPECT_EQ(card(first).tilt(), 0);
    EXPECT_EQ(card(first).status(), Status::Closeing);
    EXPECT_TRUE(game().isPause) << "still turning back";
    // The pause lifts as the second of them is face down.
    ASSERT_TRUE(w.until(
        [&] { return card(first).status() == Status::Close || card(second).status() == Status::Close; }, 3));
    EXPECT_TRUE(game().isPause);
    ASSERT_TRUE(w.until(
        [&] { return card(first).status() == Status::Close && card(second).status() == Status::Close; }, 3));
    EXPECT_FALSE(game().isPause);
    EXPECT_EQ(game().openCards(), 0);
    EXPECT_FLOAT_EQ(card(first).turn(), 0);
    EXPECT_FALSE(card(first).matched());
    EXPECT_EQ(game().completed(), 0);
}

TEST(MemoryGame, ATurningCardStopsOnlyInsideItsWindows) {
    // 180 is met exactly or within 176..184; a step that jumps over the window keeps the card turning.
    const struct {
        float speed;
        bool stops;
    } rows[] = {{6, true}, {7, true}, {11, true}, {45, true}, {17, false}, {25, false}};
    MemoryWorld w;
    for (const auto& row : rows) {
        // A new deal for each speed, so a card still turning from the row before does not carry
        // over.
        w.host->DestroyGame();
        w.ready();
        // Set after the cards have been turned down, so that it applies to the turn of the touched
        // card.
        game().rotateSpeed = row.speed;
        // The finger stays down: every frame of the turn is watched, from the touch on.
        w.world.press(MemoryGameScene::cardPosition(0));
        bool pastWindow = false, pictureAtEdge = false;
        // The first pass runs whatever the status, since the press may not have been handled yet.
        // The cap of 40 frames ends the rows in which the card keeps turning.
        for (int frames = 0; (frames == 0 || card(0).status() == Status::Opening) && frames < 40; ++frames) {
            const bool before = card(0).Back->activeSelf();
            pastWindow = pastWindow || card(0).turn() > 184;
            w.world.step();
            // Catches the one frame in which the picture side is switched on. The card may have
            // passed 90 by up to a step, so the tolerance grows with the speed.
            if (!before && card(0).Back->activeSelf())
                pictureAtEdge = std::fabs(card(0).turn() - 90) < 2 + row.speed;
        }
        w.world.release(MemoryGameScene::cardPosition(0));
        EXPECT_EQ(pastWindow, !row.stops) << row.speed;
        EXPECT_TRUE(pictureAtEdge) << row.speed << ": the picture shows once the card is on its edge";
        if (row.stops) {
            EXPECT_EQ(card(0).status(), Status::Open) << row.speed;
            // A card that stops inside the window is set to exactly 180, so at speed 7 the 182
            // does not remain.
            EXPECT_FLOAT_EQ(card(0).turn(), 180) << row.speed;
        }
    }
}

TEST(MemoryGame, MatchingEveryPairPopsTheCardsAwayAndWins) {
    MemoryWorld w;
    w.world.scene().createObject("Analitics")->AddComponent<Analitics>();
    auto monster = w.screen()->currentMonster;
    ASSERT_TRUE(monster);
    ASSERT_EQ(monster->EmotionType(), MonsterEmotionTypes::Sad);
    w.world.tap({0, 0});
    w.world.stepSeconds(UIMiniGame::kGotoMiniGameDelay + 0.1f);
    ASSERT_EQ(w.host->CurrentGame(), MemoryGame::Instance.get());
    ASSERT_TRUE(w.host->GrayOutBackground->activeSelf()) << "the screen is dimmed behind the cards";
    w.world.stepSeconds(MemoryGame::kTitleSeconds + 0.05f);
    ASSERT_TRUE(w.until([] { return !game().isPause; }, 10));
    // Takes the lowest unmatched place each time and looks up its partner, so the loop works for
    // any shuffle.
    for (int pair = 0; pair < MemoryGameScene::kCards / 2; ++pair) {
        int first = -1;
        for (int p = 0; p < MemoryGameScene::kCards && first < 0; ++p)
            if (!card(p).matched()) first = p;
        const int second = partnerOf(first);
        ASSERT_GE(second, 0);
        w.tapCard(first);
        w.waitOpen(first);
        w.tapCard(second);
        w.waitOpen(second);
        ASSERT_TRUE(card(second).matched()) << pair;
        // Not after the last pair, because the hiding times checked below run from that match.
        if (pair + 1 < MemoryGameScene::kCards / 2) {
            ASSERT_TRUE(w.settle());
        }
    }
    EXPECT_TRUE(game().allMatched());
    // A second after the last match the cards pop away one by one, and the game is won 0.3 s after.
    w.world.stepSeconds(MemoryGame::kHideDelay + 2 * MemoryGame::kCardPopInterval + 0.05f);
    EXPECT_LT(card(0).transform().localScale.x, 1);
    EXPECT_FLOAT_EQ(card(11).transform().localScale.x, 1);
    EXPECT_EQ(w.host->CurrentGame(), MemoryGame::Instance.get());
    // Together with the step above this makes the hide delay, 12 intervals and the win delay, less
    // 0.05 s: just before the win. The 0.2 s that follow end 0.15 s after it.
    w.world.stepSeconds(10 * MemoryGame::kCardPopInterval + MemoryGame::kWinDelay - 0.1f);
    EXPECT_FALSE(w.endPanel()->activeSelf());
    w.world.stepSeconds(0.2f);
    EXPECT_TRUE(w.endPanel()->activeSelf()) << "the victory panel";
    EXPECT_FALSE(w.host->CurrentGame());
    EXPECT_FALSE(w.host->GrayOutBackground->activeSelf());
    EXPECT_EQ(monster->EmotionType(), MonsterEmotionTypes::Happy);
    auto* animator =
        w.world.scene().Find(scene_names::kMonster)->GetComponentInChildren<platform::Animator>();
    ASSERT_TRUE(animator);
    EXPECT_FALSE(animator->GetBool("IsSad"));
    std::vector<std::string> screens;
    for (const auto& e : w.world.analytics())
        if (e.name == platform::AnalyticsClient::kScreenViewEvent) screens.push_back(e.screen);
    // The opening view is looked for anywhere in the list, while the closing one must be the last.
    const auto opened = std::find_if(screens.begin(), screens.end(), [](const std::string& name) {
        return name.rfind("Memory Game - Profile: ", 0) == 0;
    });
    EXPECT_NE(opened, screens.end());
    ASSERT_FALSE(screens.empty());
    EXPECT_EQ(screens.back().rfind("Memory Game Done - Profile: ", 0), 0u) << screens.back();
}

TEST(MemoryGame, EveryDealHoldsTwelveCardsThatCanAllBeMatched) {
    for (int group : {1, 2, 3, 5, 6, 7}) {
        MemoryWorld w(group);
        // built() is used because no game has been played in this world yet, so there is no
        // instance to ask.
        MemoryGame& g = w.built();
        const std::vector<std::shared_ptr<MemoryGameCouple>>* groups[] = {
            &g.CouplesGroup_1, &g.CouplesGroup_2, &g.CouplesGroup_3,
            &g.CouplesGroup_4, &g.CouplesGroup_5, &g.CouplesGroup_6};
        std::set<const MemoryGameCouple*> reached;
        // Collects the couples the child may meet: groups up to the one reached, with 7 treated as
        // 6. A dealt couple from a later group would be missing from this set.
        for (int g = 0; g < std::min(group, 6); ++g)
            for (const auto& c : *groups[g])
                reached.insert(c.get());
        std::set<const MemoryGameCouple*> drawn;
        std::set<std::string> covers;
        for (uint64_t seed : {1, 2, 3, 4, 5, 6}) {
            // Seeded before the deal, so that each of the six deals can be repeated.
            platform::Random::seed(seed);
            w.host->DestroyGame();
            w.dealt();
            std::map<const MemoryGameCouple*, std::set<int>> sides;
            std::map<std::string, int> letters;
            for (int p = 0; p < MemoryGameScene::kCards; ++p) {
                const MemoryGameCard& c = card(p);
                ASSERT_TRUE(c.Couple) << "group " << group << " seed " << seed << " place " << p;
                EXPECT_TRUE(reached.count(c.Couple.get())) << "group " << group << ": " << c.Couple->word;
                // insert() reports false when this side of the couple was already seen. With 12
                // cards, no side twice and exactly 6 couples, every couple must have both its
                // stone and its picture on the board.
                EXPECT_TRUE(sides[c.Couple.get()].insert(c.place()).second) << "a couple's side dealt twice";
                // A stone adds 1 and a picture takes 1 away, per letter and not per couple,
                // because couples with the same letter can be matched crosswise.
                letters[c.Couple->letter] += c.place() == 1 ? 1 : -1;
                drawn.insert(c.Couple.get());
            }
            EXPECT_EQ(sides.size(), size_t(MemoryGameScene::kCards / 2)) << "group " << group;
            // As many stones of each letter as pictures of it: every card finds a partner.
            for (const auto& [letter, balance] : letters)
                EXPECT_EQ(balance, 0) << letter;
            covers.insert(game().cover());
        }
        EXPECT_GT(covers.size(), 1u) << "a cover chosen per game";
        if (group == 1) {
            // One deal needs six couples and the first group has exactly six, so every deal uses
            // them all.
            EXPECT_EQ(drawn.size(), 6u) << "the six couples of the first group";
        }
        if (group >= 6) {
            EXPECT_GT(drawn.size(), 12u) << "a child past group 5 draws from all six";
        }
    }
}

TEST(MemoryGame, TooFewCouplesForTwelveCardsRefusesTheDealAndTheChildIsBackOnTheScreen) {
    // Twelve cards need six couples from the groups reached. In the first row the second group
    // does not count for a child in group 1, so there are 5, not 8; the second row has 3 + 2 = 5;
    // the third has 3 + 3 = 6 and is dealt.
    const struct {
        int group;
        size_t fromFirst, fromSecond;
        bool dealt;
    } rows[] = {{1, 5, 3, false}, {2, 3, 2, false}, {2, 3, 3, true}};
    for (const auto& row : rows) {
        MemoryWorld w(row.group);
        // Shortened before the tap, as the deal takes what the groups hold when the game starts.
        w.built().CouplesGroup_1.resize(row.fromFirst);
        w.built().CouplesGroup_2.resize(row.fromSecond);
        // Cleared for each row, or the refusal of an earlier row would be found again.
        platform::Log::clear();
        w.world.tap({0, 0});
        w.world.stepSeconds(UIMiniGame::kGotoMiniGameDelay + 0.1f);
        // The refusal comes at the deal, after the title, so the wait has to go beyond it.
        w.world.stepSeconds(MemoryGame::kTitleSeconds + 1);
        EXPECT_EQ(w.world.logged("the game is not dealt"), !row.dealt)
            << row.fromFirst << "+" << row.fromSecond;
        EXPECT_EQ(w.host->CurrentGame() == &w.built(), row.dealt);
        if (row.dealt) continue;
        EXPECT_FALSE(w.host->CurrentGame());
        EXPECT_FALSE(w.endPanel()->activeSelf()) << "no victory";
        // The way back to the monster screen takes some time; after it the screen must be as it
        // was before the tap.
        w.world.stepSeconds(2);
        EXPECT_TRUE(w.panel->activeSelf());
        EXPECT_FALSE(w.screen()->selected) << "the monster can be picked again";
        EXPECT_EQ(w.bar->NumMonsters, 2) << "the carousel is whole again";
        EXPECT_EQ(w.screen()->currentMonster->MonsterType, MonsterType::Fire);
    }
}

TEST(MemoryGameCouple, TheShippedCouplesAreReadWithEveryPictureAndVoiceThere) {
    platform::Log::clear();
    const MemoryGameCouple::Groups groups = MemoryGameCouple::readGroups(MemoryGameScene::kCouples);
    // The result counts from 0 and the document from 1, so groups[0] is the group with id 1.
    EXPECT_EQ(groups[0].size(), 6u) << "a whole game from the first group alone";
    size_t all = 0;
    for (const auto& g : groups) {
        all += g.size();
        for (const auto& c : g)
            EXPECT_EQ(c->word.rfind(c->letter, 0), 0u) << c->word << " begins with its letter";
    }
    EXPECT_EQ(all, 30u) << "a couple for each of the 28 letters, two for أ and ب";
    EXPECT_FALSE(platform::Log::contains("Memory game:")) << "nothing missing";

    // A broken document and a group out of range are told in the log; the game gets no couples.
    EXPECT_TRUE(MemoryGameCouple::parseGroups("<MemoryGameCouples><group", "broken")[0].empty());
    EXPECT_TRUE(platform::Log::contains("'broken' is not a couples document"));
    // The bad group stands before a good one to show that it is skipped by itself: group 2 is
    // still read. The stone is given once on the root element and becomes image1 of the couple,
    // while picture and voice become image2 and matchClip.
    const auto odd = MemoryGameCouple::parseGroups(
        R"(<MemoryGameCouples stone="s"><group id="9"><couple letter="ب"/></group>)"
        R"(<group id="2"><couple letter="ب" word="باب" picture="p" voice="v"/></group></MemoryGameCouples>)",
        "odd");
    EXPECT_TRUE(platform::Log::contains("group numbered 9"));
    ASSERT_EQ(odd[1].size(), 1u);
    EXPECT_EQ(odd[1][0]->image1, "s");
    EXPECT_EQ(odd[1][0]->image2, "p");
    EXPECT_EQ(odd[1][0]->matchClip, "v");
}

TEST(MemoryGameCouple, APictureOrVoiceThatIsNotThereIsLoggedAndItsCardsStillMatch) {
    {
        // The couples read from an asset folder that holds the stone and one picture only.
        ScratchDir dir;
        // The asset root is global. It is put back straight after the reading, before any check
        // and before the world below is built, which needs the real assets.
        const std::filesystem::path saved = platform::Resources::root();
        platform::Resources::setRoot(dir.path());
        std::filesystem::create_directories(dir.file("Gameplay/MemoryGame"));
        std::filesystem::create_directories(dir.file("Sprites"));
        std::ofstream(dir.file("Sprites/stone.svg")) << "<svg/>";
        std::ofstream(dir.file("Sprites/duck.svg")) << "<svg/>";
        std::ofstream(dir.file("Gameplay/MemoryGame/couples.xml"))
            << R"(<MemoryGameCouples stone="Sprites/stone"><group id="1">)"
            << R"(<couple letter="ب" word="بطة" picture="Sprites/duck" voice="Voice/duck"/>)"
            << R"(<couple letter="ب" word="بيت" picture="Sprites/house" voice="Voice/house"/>)"
            << R"(</group></MemoryGameCouples>)";
        platform::Log::clear();
        const auto groups = MemoryGameCouple::readGroups("Gameplay/MemoryGame/couples");
        platform::Resources::setRoot(saved);
        EXPECT_EQ(groups[0].size(), 2u) << "both couples stay in the game";
        // Each asset is looked up by itself: the duck's picture is there but its voice is not, so
        // only the voice is reported for it.
        EXPECT_TRUE(platform::Log::contains("the picture is missing - 'Sprites/house'"));
        EXPECT_FALSE(platform::Log::contains("'Sprites/duck'"));
        EXPECT_FALSE(platform::Log::contains("letter stone"));
        EXPECT_TRUE(platform::Log::contains("the voice is missing - 'Voice/duck'"));
    }
    // In play, such a couple's cards turn and match like any other; the missing word is told once heard.
    MemoryWorld w;
    // Changed in the built game before the deal. The cards share these couples, so they get the
    // missing paths too.
    for (auto& couple : w.built().CouplesGroup_1) {
        couple->image2 = "Sprites/MemoryGame/Pictures/nothing";
        couple->matchClip = "Sounds/Voice/Words/nothing";
    }
    w.ready();
    const int second = partnerOf(0);
    ASSERT_GE(second, 0);
    w.tapCard(0);
    w.waitOpen(0);
    w.tapCard(second);
    w.waitOpen(second);
    EXPECT_TRUE(card(0).matched());
    EXPECT_TRUE(card(second).matched());
    // The match itself does not depend on the clip; the missing sound is logged when the match
    // tries to play the word.
    EXPECT_TRUE(w.world.logged("Sound is missing - 'Sounds/Voice/Words/nothing'"));
}
