/*
 * Plays the letter tracing mini-game in a simulated world and checks which letters land on the
 * stones, what stays queued, what tracing leaves in the profile and how an abandoned game is
 * reset. A test builds a world, opens the mini-game screen, starts the game through the host or by
 * a tap, and then moves time on in steps. The helpers reach the game through
 * LetterTracingGame::Instance, so a start has to come before them. Shapes are turned back into
 * letters by file name, so that stones and queue can be compared as strings.
 */
#include "minigames/MiniGameWorld.h"

#include "autoplay/TracingChild.h"
#include "content/VoiceClipPath.h"
#include "minigames/LetterTracingGame.h"
#include "minigames/LetterTracingStone.h"
#include "minigames/MiniGameController.h"
#include "monsters/Monster.h"
#include "monsters/MonsterPosition.h"
#include "platform/AnalyticsClient.h"
#include "platform/KeyValueStore.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/anim/Animator.h"
#include "progress/ProfileTransfer.h"
#include "progress/UserInfo.h"
#include "progress/UsersController.h"
#include "scene/LetterTracingScene.h"
#include "services/Analitics.h"
#include "shared/SceneNames.h"
#include "support/ScopedValue.h"
#include "support/ScratchDir.h"
#include "tracing/TR_GameManager.h"
#include "tracing/TR_Shape.h"
#include "tracing/TR_ShapeLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using G = MiniGameController::GameType;
using testing_support::ScopedValue;

namespace {

// The letter of a shape, by its file name.
std::string letterOf(const TR_Shape* shape) {
    // Built once, on the first call, by turning the library's index round from letter entries to
    // file names. The lookup relies on a shape's object bearing its file name; a name not in the
    // index gives "?" and a stone with no shape gives "", so either shows up as a wrong letter in
    // a comparison.
    static const std::map<std::string, std::string> letters = [] {
        std::map<std::string, std::string> m;
        for (const auto& e : TR_ShapeLibrary::Index())
            m[e.file] = e.letter;
        return m;
    }();
    if (!shape) return "";
    auto found = letters.find(shape->gameObject()->name);
    return found == letters.end() ? "?" : found->second;
}

// Dereferences without a check, so a game must have been started. The instance outlives
// DestroyGame: tests below read the queue and set LettersForTesting between two games.
LetterTracingGame& game() {
    return *LetterTracingGame::Instance;
}

// Keeps the order of Stones, which lets a test compare the row with the front of the queue.
// Missing and inactive stones are skipped, so a short row shows in the size.
std::vector<std::string> stoneLetters() {
    std::vector<std::string> out;
    for (auto& stone : game().Stones)
        if (stone && stone->gameObject()->activeSelf()) out.push_back(letterOf(stone->shape()));
    return out;
}

// Groups count from 1 while the table counts from 0, and anything past 5 gives the same set as 5.
std::set<std::string> lettersUpTo(int group) {
    std::set<std::string> out;
    for (int g = 0; g < std::min(group, 5); ++g)
        out.insert(LetterTracingScene::letterGroups()[size_t(g)].begin(),
                   LetterTracingScene::letterGroups()[size_t(g)].end());
    return out;
}

// The mini-game screen with the tracing monster (Hypnosis, the third) in front, grown and sad.
struct TracingGameWorld : MiniGameWorld {
    TracingGameWorld() : MiniGameWorld(3) {
        makeReady(3, 10);
        bar->DefaultMonster = MonsterType::Hypnosis;
        open();
    }
    // The group is stored before the start because the letters are chosen from it as the game
    // starts.
    void startWith(int letterGroup) {
        world.userInfo->SetLastLetterGroup(letterGroup);
        host->StartGame(G::LetterTracing);
        world.step();
    }
};

} // namespace

TEST(LetterTracingGame, TheLettersComeFromTheGroupsReachedEachOnce) {
    // The second number is stones plus queue. With four stones, group 1 leaves nothing queued,
    // group 2 leaves 9 - 4 = 5 and group 5 leaves 23 - 4 = 19; group 7 gives no more than group 5.
    const struct {
        int group;
        size_t letters;
    } rows[] = {{1, 4}, {2, 9}, {3, 13}, {4, 18}, {5, 23}, {7, 23}};
    for (const auto& row : rows) {
        TracingGameWorld w;
        // Seeded after the world is built, so random draws made while building it cannot shift the
        // letters.
        platform::Random::seed(11);
        w.startWith(row.group);
        ASSERT_TRUE(LetterTracingGame::Instance);
        std::vector<std::string> all = stoneLetters();
        EXPECT_EQ(all.size(), size_t(LetterTracingScene::kStones)) << "group " << row.group;
        all.insert(all.end(), game().queuedLetters().begin(), game().queuedLetters().end());
        // The list and the set are both needed: the set shows that no letter is missing or
        // foreign, and the list's length shows that none came twice.
        const std::set<std::string> distinct(all.begin(), all.end());
        EXPECT_EQ(all.size(), row.letters) << "group " << row.group;
        EXPECT_EQ(distinct, lettersUpTo(row.group)) << "group " << row.group << ": each letter once";
    }
    // The shuffle draws from the random source: another chance, another row of stones.
    std::set<std::vector<std::string>> rowsSeen;
    for (uint64_t seed : {1, 2, 3, 4}) {
        TracingGameWorld w;
        platform::Random::seed(seed);
        w.startWith(5);
        rowsSeen.insert(stoneLetters());
    }
    // Two different rows among the four seeds are enough, as two seeds may happen to give the same
    // one.
    EXPECT_GT(rowsSeen.size(), 1u);
}

TEST(LetterTracingGame, WithTheDeveloperFlagTheNextGameGoesOnWithTheLettersNotYetTraced) {
    ScopedValue flag(UIController::DEBUG_OPEN_ALL_LEVELS_PLAYERPREFS, true);
    TracingGameWorld w;
    w.startWith(5);
    // A copy, because the next start takes letters off the queue itself.
    std::vector<std::string> left(game().queuedLetters().begin(), game().queuedLetters().end());
    ASSERT_EQ(left.size(), 19u);
    w.host->DestroyGame();
    w.host->StartGame(G::LetterTracing);
    w.world.step();
    // The new row is the front of the old queue in its old order, not a new shuffle, and 19 - 4 =
    // 15 letters remain.
    EXPECT_EQ(stoneLetters(), std::vector<std::string>(left.begin(), left.begin() + 4));
    EXPECT_EQ(game().queuedLetters().size(), 15u);

    // Only the developer's letters, once the queue is nearly spent.
    w.host->DestroyGame();
    // Starts and leaves games until at most two letters are queued, fewer than the four stones
    // need. The next start therefore has to fetch new letters, which is when LettersForTesting
    // comes into play.
    while (game().queuedLetters().size() > 2) {
        w.host->StartGame(G::LetterTracing);
        w.world.step();
        w.host->DestroyGame();
    }
    game().LettersForTesting = {"ج", "ح", "خ", "د", "ذ"};
    w.host->StartGame(G::LetterTracing);
    w.world.step();
    const auto stones = stoneLetters();
    // Four distinct letters, all out of the five given, and 5 - 4 = 1 left over: the remainder of
    // the old queue is gone, not mixed in.
    EXPECT_EQ(std::set<std::string>(stones.begin(), stones.end()).size(), 4u);
    for (const auto& l : stones)
        EXPECT_TRUE(std::count(game().LettersForTesting.begin(), game().LettersForTesting.end(), l)) << l;
    EXPECT_EQ(game().queuedLetters().size(), 1u);
}

TEST(LetterTracingGame, TracingEveryLetterWinsTheGameAndCheersTheMonsterUp) {
    TracingGameWorld w;
    w.world.scene().createObject("Analitics")->AddComponent<Analitics>();
    auto monster = w.screen()->currentMonster;
    ASSERT_TRUE(monster);
    ASSERT_EQ(monster->MonsterType, MonsterType::Hypnosis);
    ASSERT_EQ(monster->EmotionType(), MonsterEmotionTypes::Sad);
    ASSERT_FALSE(w.screen()->showsComing()) << "the tracing game is built";
    // Here the game is started as a child would, by a tap on the screen, which goes over to the
    // game after a delay; 0.1 s is added to be past it.
    w.world.tap({0, 0});
    w.world.stepSeconds(UIMiniGame::kGotoMiniGameDelay + 0.1f);
    ASSERT_EQ(w.host->CurrentGame(), LetterTracingGame::Instance.get());

    std::vector<TracingChild::Letter> traced;
    TracingChild child(w.world.backend(), [&](const TracingChild::Letter& l) { traced.push_back(l); });
    auto* animator =
        w.world.scene().Find(scene_names::kMonster)->GetComponentInChildren<platform::Animator>();
    ASSERT_TRUE(animator);
    bool pleased = false, aside = false;
    platform::GameObject* figure = w.world.scene().Find(scene_names::kMonster);
    // Ends at the victory panel, when the child gets stuck, or after 240 simulated seconds. The
    // two flags latch, since the monster's pleased state and its place at the side are passing and
    // would be gone by the time the loop ends.
    for (float t = 0; t < 240 && !w.endPanel()->activeSelf() && !child.stuck(); t += 1.0f / 60) {
        child.step(1.0f / 60, game().GameManager.get());
        w.world.step();
        pleased = pleased || animator->GetInteger("EmotionState") == 1;
        aside = aside || (game().GameManager->shape && figure->transform.position().x < -3);
    }
    ASSERT_FALSE(child.stuck());
    EXPECT_TRUE(w.endPanel()->activeSelf()) << "the victory panel";
    ASSERT_EQ(traced.size(), size_t(LetterTracingScene::kStones));
    for (const auto& l : traced) {
        EXPECT_EQ(l.strokesDone, l.strokes) << l.letter;
        EXPECT_TRUE(lettersUpTo(1).count(l.letter)) << l.letter << " is not of the first group";
        EXPECT_TRUE(w.world.userInfo->IsLetterTraced(l.letter)) << l.letter << " is kept as traced";
    }
    // What was traced travels with the child's export into another profile.
    {
        ScratchDir dir;
        auto& store = platform::KeyValueStore::instance();
        // The next of the four profiles, wrapping from 3 to 0, so source and target always differ.
        const int from = UsersController::current(), to = (from + 1) % 4;
        ASSERT_TRUE(ProfileTransfer::Export(store, from, dir.file("child.json")).ok);
        const auto imported = ProfileTransfer::Import(store, to, dir.file("child.json"));
        ASSERT_TRUE(imported.ok) << imported.message;
        for (const auto& l : traced) {
            // The key is spelled out by hand from the target's prefix and the decimal code point
            // of the letter's first character, so ب ends in 1576.
            const std::string key = ProfileTransfer::FactPrefix(to) + "LetterTraced_" +
                                    std::to_string(platform::text::toUtf32(l.letter).at(0));
            EXPECT_EQ(store.GetInt(key, 0), 1) << key;
        }
    }
    EXPECT_TRUE(pleased) << "the monster is pleased after a letter";
    // It watched the letters from the side and comes back to the middle for its thanks.
    EXPECT_TRUE(aside);
    // Gives the monster time to walk back before its position is compared.
    w.world.stepSeconds(3);
    EXPECT_NEAR(figure->transform.position().x, figure->GetComponent<MonsterPosition>()->EndScreen.x, 0.1f);
    EXPECT_EQ(monster->EmotionType(), MonsterEmotionTypes::Happy);
    EXPECT_FALSE(animator->GetBool("IsSad"));
    EXPECT_FALSE(w.host->CurrentGame());
    std::vector<std::string> screens;
    for (const auto& e : w.world.analytics())
        if (e.name == platform::AnalyticsClient::kScreenViewEvent) screens.push_back(e.screen);
    ASSERT_GE(screens.size(), 2u);
    // rfind with position 0 tests for a prefix; what follows it depends on the profile.
    EXPECT_EQ(screens.front().rfind("Letter Tracing - Profile: ", 0), 0u) << screens.front();
    EXPECT_EQ(screens.back().rfind("Letter Tracing Done - Profile: ", 0), 0u) << screens.back();
    EXPECT_GE(w.audio->playCount(LetterTracingScene::kStartSound), size_t(LetterTracingScene::kStones));
    EXPECT_GE(w.audio->playCount("Sounds/Voice/Letters/" + traced.front().letter), 1u) << "its name spoken";
}

TEST(LetterTracingGame, LeavingWhileALetterIsTracedPutsEveryStoneBackInTheRow) {
    TracingGameWorld w;
    w.startWith(1);
    LetterTracingStone* first = game().Stones.front().get();
    // Adds up the title, the delay of the first stone and its opening, with 0.2 s to spare, so
    // that the first stone is open and its letter live.
    w.world.stepSeconds(LetterTracingGame::kTitleSeconds + LetterTracingGame::kFirstStoneDelay +
                        LetterTracingStone::kOpenSeconds + 0.2f);
    ASSERT_TRUE(first->inGame());
    ASSERT_TRUE(game().GameManager->shape) << "the letter is being traced";
    // Leaves in the middle of a letter. One step after the restart is too early for the first
    // stone to open again, so every stone must be found at its idle place and size.
    w.flow->ShowMapPanel();
    w.world.step(3);
    w.open();
    w.host->StartGame(G::LetterTracing);
    w.world.step();
    for (auto& stone : game().Stones) {
        EXPECT_FALSE(stone->inGame());
        EXPECT_EQ(stone->transform().position().xy(), stone->IdlePosition);
        EXPECT_FLOAT_EQ(stone->transform().localScale.x, stone->IdleScale.x);
        EXPECT_TRUE(stone->shape()) << "a new letter on every stone";
    }
    EXPECT_FALSE(game().GameManager->shape);
}

// Once a letter has been traced in its own shape (kept per profile), the game offers its joined forms
// too; a letter not traced yet comes alone.
TEST(LetterTracingGame, ALetterTracedInItsOwnShapeIsOfferedInItsJoinedFormsToo) {
    TracingGameWorld w;
    w.startWith(1);
    // Rebuilds the queue from what the profile holds at this moment, whatever is on the stones.
    // Returned as a set because the order is random.
    const auto queued = [] {
        game().UpdateLettersForGroup();
        return std::set<std::string>(game().queuedLetters().begin(), game().queuedLetters().end());
    };
    EXPECT_EQ(queued(), lettersUpTo(1)) << "nothing traced yet: the letters alone";

    w.world.userInfo->SetLetterTraced("ب");
    w.world.userInfo->SetLetterTraced("ا");
    std::set<std::string> expected = lettersUpTo(1);
    // Beh joins on both sides and so has initial, medial and final forms; alef joins only to the
    // letter before it and has just the final one. The set grows from 4 to 8.
    expected.insert({"\uFE91", "\uFE92", "\uFE90", "\uFE8E"});
    EXPECT_EQ(queued(), expected) << "beh in its three joined forms, alef in its final one";
    EXPECT_EQ(platform::KeyValueStore::instance().GetInt(
                  UserInfo::getPrefsKey(UserInfo::Keys::LetterTraced, "1576"), 0),
              1)
        << "kept under the letter's code point";
    EXPECT_FALSE(w.world.userInfo->IsLetterTraced("ت"));
}

// The stone in the middle: its letter's name is heard, then its sounds (بَ بُ بِ أَبْ), one after another.
TEST(LetterTracingGame, TheLetterInTheMiddleIsSaidByItsNameAndThenItsSounds) {
    TracingGameWorld w;
    w.startWith(1);
    w.world.stepSeconds(LetterTracingGame::kTitleSeconds + LetterTracingGame::kFirstStoneDelay +
                        LetterTracingStone::kOpenSeconds + 0.2f);
    TR_Shape* shape = game().GameManager->shape.get();
    ASSERT_TRUE(shape);
    w.world.stepSeconds(4);
    std::vector<std::string> said;
    // The prefix stops before the "s" of "Letters", so it takes in the names and the letter sounds
    // and leaves out other effects.
    for (const auto& p : w.world.soundsPlayed())
        if (p.path.starts_with("Sounds/Voice/Letter")) said.push_back(p.path);
    std::vector<std::string> expected{shape->clip};
    for (const auto& sound : VoiceClipPath::letterSoundsOfName(shape->clip))
        expected.push_back(sound);
    // Guards the comparison below: without sounds it would pass on the name alone.
    ASSERT_GT(expected.size(), 3u) << shape->clip << ": the letters of the first group all have sounds";
    EXPECT_EQ(said, expected);
}
