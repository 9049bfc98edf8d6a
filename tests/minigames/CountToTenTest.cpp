/*
 * Plays the counting mini-game from finger press to victory and reads the outcome from the scene,
 * the sounds played, the animator and the monster. CountWorld brings the game up through the
 * mini-game screen, and its drag() carries a stone to the mouth; stepping the world then lets the
 * game eat it, say the number and bring out the next. One test leaves the world out and calls
 * CountToTenPlaces::layout() directly over many random draws. The running game is reached through
 * the static CountTo10Game::Instance, so the tests keep one world alive at a time.
 */
#include "minigames/MiniGameWorld.h"

#include "levelplay/GameplayController.h"
#include "minigames/CountToTenGame.h"
#include "minigames/CountToTenLetter.h"
#include "minigames/CountToTenPlaces.h"
#include "minigames/MiniGameController.h"
#include "minigames/UIProgressMarks.h"
#include "monsters/Monster.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpriteRenderer.h"
#include "scene/CountToTenScene.h"
#include "scene/MonsterFigureTemplates.h"
#include "services/CanvasPoint.h"
#include "shared/SceneNames.h"
#include "tutorial/TutorialController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using platform::Rect;
using platform::Vec2;

namespace {

// Dereferences the static instance, so it may be called just while a game exists. The tests stop
// using it once the win has ended the game.
CountTo10Game& game() {
    return *CountTo10Game::Instance;
}

// The mini-game screen with the counting monster (Magnet, the first) in front, grown and sad, picked
// by a tap: the game is on with its first stone out.
struct CountWorld : MiniGameWorld {
    // `withPlay`: the level play controller is there too, which loads the backgrounds.
    explicit CountWorld(bool withPlay = false) : MiniGameWorld(1) {
        auto* tutorialObject = world.scene().createObject("Tutorial");
        tutorial = tutorialObject->AddComponent<TutorialController>();
        tutorial->tutorialHandImage = tutorialObject->createChild("Hand");
        if (withPlay) {
            auto holder = platform::GameObject::create("Gameplay");
            // Kept inactive until LoadLevelsOnStart is off and the object is in the scene, so the
            // controller does not start with its default setting. The raw play pointer stays valid
            // after the move, since the scene takes over the same object.
            holder->SetActive(false);
            play = holder->AddComponent<GameplayController>();
            play->LoadLevelsOnStart = false;
            world.scene().add(std::move(holder))->SetActive(true);
        }
        makeReady(1, 10);
        bar->DefaultMonster = MonsterType::Magnet;
        open();
        world.tap({0, 0});
        // The tap starts the game after a delay, and 0.1 s more makes sure that delay has run out
        // before anything looks for the game.
        world.stepSeconds(UIMiniGame::kGotoMiniGameDelay + 0.1f);
        animator = world.scene().Find(scene_names::kMonster)->GetComponentInChildren<platform::Animator>();
    }

    Vec2 at(const CountTo10Letter& stone) const { return stone.transform().position().xy(); }
    // A finger presses the stone, carries it to `to` in small steps and lets go there.
    void drag(const CountTo10Letter& stone, Vec2 to) {
        const Vec2 from = at(stone);
        world.press(from);
        // A step after the press and after each move gives every finger position a frame of its
        // own, so the stone is really carried and does not jump from press to release.
        world.step();
        for (int k = 1; k <= 8; ++k) {
            // k / 8 runs from 1/8 to 1, so the last move is already at the target and the release
            // adds no further distance.
            world.move(from + (to - from) * (float(k) / 8));
            world.step();
        }
        // Has to be read before the release, because letting go changes EatState: 1 is the open
        // mouth during a drag, 0 follows a miss and 2 a number eaten.
        mouthOpen = animator->GetInteger("EatState") == 1;
        world.release(to);
        world.step();
    }
    Rect mouthHit() const {
        const platform::Transform& hit = game().MonsterMouthHit->transform;
        // The local rectangle is shifted by the position alone, which holds as long as the target
        // is neither scaled nor rotated.
        const Rect local = hit.localRect();
        const platform::Vec3 c = hit.position();
        return {c.x + local.x, c.y + local.y, local.width, local.height};
    }
    std::vector<CountTo10Letter*> shown() const {
        std::vector<CountTo10Letter*> out;
        // Keeps the order of the game's list, which runs by number, so front() is the lowest
        // number out. It is empty after ten, and front() must not be called then.
        for (auto& l : game().letters)
            if (l->gameObject()->activeSelf()) out.push_back(l.get());
        return out;
    }
    // Counts over everything played so far, matching any part of the path, so "Numbers/1" would
    // also match "Numbers/10". A negative volume means any volume.
    size_t played(const std::string& path, float volume = -1) const {
        size_t n = 0;
        for (const auto& p : world.soundsPlayed())
            n +=
                p.path.find(path) != std::string::npos && (volume < 0 || std::abs(p.volume - volume) < 1e-4f);
        return n;
    }

    // The picture of the background shown, or "" for none.
    std::string background() const {
        // Without the play controller, without a background or without a sprite renderer on it the
        // result is the same empty string.
        platform::GameObject* bg = play ? play->LevelBackground.get() : nullptr;
        auto* picture = bg ? bg->GetComponent<platform::SpriteRenderer>() : nullptr;
        return picture ? picture->sprite : "";
    }
    void feedAll() {
        for (int n = 1; n <= CountTo10Game::kNumbers; ++n) {
            // The front stone is looked up afresh each time, since the one just eaten is no longer
            // shown. The three steps after the drag are what brings the next one out.
            drag(*shown().front(), game().mouthPoint());
            world.step(3);
        }
    }

    // The monster's mouth stood open just before the last drag's stone was let go.
    bool mouthOpen = false;
    TutorialController* tutorial = nullptr;
    GameplayController* play = nullptr;
    platform::Animator* animator = nullptr;
};

// Shared edges count as inside, so a tile flush with the screen's border passes.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

} // namespace

TEST(CountToTen, EachNumberInTurnIsEatenAndSpokenAndTheTenthWinsASecondLater) {
    CountWorld w;
    ASSERT_EQ(w.host->CurrentGame(), CountTo10Game::Instance.get());
    ASSERT_TRUE(w.animator);
    for (int n = 1; n <= CountTo10Game::kNumbers; ++n) {
        const auto shown = w.shown();
        ASSERT_EQ(shown.size(), 1u) << "one stone at a time, before " << n;
        ASSERT_EQ(shown.front()->value, std::to_string(n));
        EXPECT_EQ(shown.front()->gameObject()->name, "LetterPrefab " + std::to_string(n));
        // Counted at any volume, while the check below counts at 0.35 alone. The difference comes
        // to 0 or 1 as expected just when no finishing sound was played at another volume in an
        // earlier turn.
        const size_t sadAnswersBefore = w.played("CorrectLetterFinish");
        // A tutorial is started anew for each number and checked to be running, so that finding
        // none after the drag shows that the eating ended it.
        w.tutorial->PointAt({0, 0}, true);
        ASSERT_TRUE(w.tutorial->currentTutorial);
        w.drag(*shown.front(), game().mouthPoint());
        w.world.step(3);
        EXPECT_EQ(game().currentDigit(), n + 1);
        EXPECT_FALSE(w.tutorial->currentTutorial) << "each number eaten ends a running tutorial";
        // One match is right for number 1 too: the count is taken in its own turn, before
        // "Numbers/10" can add a second.
        EXPECT_EQ(w.played("Sounds/Voice/Numbers/" + std::to_string(n)), 1u);
        // The quiet third sound: the plain one up to nine, the finishing one for ten.
        EXPECT_EQ(w.played("CorrectLetterFinish", 0.35f) - sadAnswersBefore, n == 10 ? 1u : 0u) << n;
        if (n < 10) {
            EXPECT_EQ(w.animator->GetInteger("EatState"), 2) << n;
        }
    }
    // The shorter path also matches CorrectLetterFinish, which is why ten's sound is part of the
    // sum.
    EXPECT_EQ(w.played("Sounds/Effects/CorrectLetter", 0.35f), 9u + 1u) << "nine plain and one finishing";
    EXPECT_EQ(w.played("Sounds/Effects/Eat"), 10u);
    // Calm at once, the win a second later.
    EXPECT_TRUE(w.shown().empty());
    EXPECT_EQ(game().happyEvolution(), CountTo10Game::HappyEvolution::Idle);
    EXPECT_EQ(w.animator->GetInteger("EmotionState"), 0);
    EXPECT_FALSE(w.animator->GetBool("IsSad"));
    // The two waits bracket the win: nothing at 0.1 s before kCalmSeconds, the end panel at 0.1 s
    // after it.
    w.world.stepSeconds(CountTo10Game::kCalmSeconds - 0.1f);
    EXPECT_FALSE(w.endPanel()->activeSelf());
    w.world.stepSeconds(0.2f);
    EXPECT_TRUE(w.endPanel()->activeSelf());
    EXPECT_FALSE(w.host->CurrentGame());
    // The happy mood arrives with the win and not with the tenth number: EmotionState was still 0
    // above and is 2 now.
    EXPECT_EQ(w.screen()->currentMonster->EmotionType(), MonsterEmotionTypes::Happy);
    EXPECT_EQ(w.animator->GetInteger("EmotionState"), 2);
}

TEST(CountToTen, TheRowAtTheTopShowsHowManyNumbersAreFedAndHowManyAreLeft) {
    CountWorld w;
    UIProgressMarks* row = game().Progress.get();
    ASSERT_TRUE(row);
    // Reads the row's sprites in child order, which is counting order, and passes over marks that
    // are being destroyed.
    auto marks = [&] {
        std::vector<std::string> out;
        for (auto& m : row->gameObject()->children())
            if (!m->isDestroying()) out.push_back(m->GetComponent<platform::Image>()->sprite);
        return out;
    };
    const std::string todo = "Sprites/CountToTen/mark_todo";
    EXPECT_FALSE(row->gameObject()->activeInHierarchy()) << "the title has the top to itself at first";
    w.world.stepSeconds(CountTo10Game::kTitleSeconds);
    EXPECT_TRUE(row->gameObject()->activeInHierarchy());
    EXPECT_EQ(marks(), std::vector<std::string>(10, todo));

    // A number that is not the one asked for lights nothing.
    CountTo10Letter* three = game().letters[2].get();
    three->gameObject()->SetActive(true);
    w.world.step();
    w.drag(*three, game().mouthPoint());
    w.world.step(3);
    EXPECT_EQ(row->done(), 0);
    // Put away again so that the loop below starts as a real game does, with the first stone
    // alone.
    three->gameObject()->SetActive(false);

    for (int n = 1; n <= CountTo10Game::kNumbers; ++n) {
        w.drag(*w.shown().front(), game().mouthPoint());
        w.world.step(3);
        // The numbers eaten show their stones, those still to come their empty outlines.
        std::vector<std::string> expected(10, todo);
        // Numbers count from 1 and slots from 0: after n = 2, slots 0 and 1 hold the stones of 1
        // and 2 and the other eight the outline.
        for (int k = 1; k <= n; ++k)
            expected[size_t(k - 1)] = CountToTenScene::stoneSprite(k);
        EXPECT_EQ(marks(), expected) << "after " << n;
        EXPECT_TRUE(row->hopping(n - 1)) << "the stone just lit hops";
    }
}

TEST(CountToTen, AStoneLetGoBesideTheMouthGlidesBackAndOneLetGoOnItsEdgeFliesIn) {
    CountWorld w;
    CountTo10Letter* one = w.shown().front();
    const Vec2 home = w.at(*one);
    const Rect hit = w.mouthHit();
    const size_t unselected = w.played("StoneUnselected");
    // Just left of the target, at the mouth's height.
    w.drag(*one, {hit.x - 4, hit.center().y});
    EXPECT_TRUE(w.mouthOpen) << "the mouth opens while a stone is dragged";
    // The mouth is back at rest right after the release, before the stone has finished its way
    // home.
    EXPECT_EQ(w.animator->GetInteger("EatState"), 0);
    EXPECT_FALSE(one->flying());
    EXPECT_EQ(w.played("StoneUnselected"), unselected + 1);
    w.world.stepSeconds(1.5f);
    EXPECT_LT(Vec2::distance(w.at(*one), home), 0.5f) << "back where it appeared";
    EXPECT_EQ(game().currentDigit(), 1);
    EXPECT_EQ(w.played("Sounds/Voice/Numbers/1"), 0u);

    // Just inside the far corner of the target: it flies the rest of the way in.
    w.drag(*one, {hit.x + 3, hit.y + 3});
    EXPECT_TRUE(one->flying());
    // Dropped at the corner, the stone still has a way to go to the mouth, so this takes longer
    // than the three steps enough for a drop on the mouth point itself.
    w.world.stepSeconds(0.5f);
    EXPECT_EQ(game().currentDigit(), 2);
    EXPECT_EQ(w.shown().front()->value, "2");
}

TEST(CountToTen, ANumberThatIsNotTheOneAskedForIsNotEatenAndGoesBack) {
    CountWorld w;
    // The three, brought out while the one is asked for.
    CountTo10Letter* three = game().letters[2].get();
    three->gameObject()->SetActive(true);
    w.world.step();
    w.tutorial->PointAt({0, 0}, true);
    // Read after the step and before the drag, so it is the place the stone was brought out at and
    // the one it must return to.
    const Vec2 home = w.at(*three);
    w.drag(*three, game().mouthPoint());
    w.world.step(3);
    EXPECT_FALSE(three->flying()) << "it left the mouth";
    EXPECT_EQ(game().currentDigit(), 1);
    EXPECT_EQ(w.played("Sounds/Effects/WrongAnswer"), 1u);
    EXPECT_EQ(w.played("Sounds/Voice/Numbers/3"), 0u);
    EXPECT_TRUE(w.tutorial->currentTutorial) << "a wrong number leaves the tutorial running";
    w.world.stepSeconds(1.5f);
    EXPECT_LT(Vec2::distance(w.at(*three), home), 0.5f);
    EXPECT_TRUE(game().letters[0]->gameObject()->activeSelf()) << "the one still waits";
}

TEST(CountToTen, ACopyOfTheFirstStoneStaysWhereItWasCopiedAndTheGameGoesOn) {
    // As the tutorial's ghost is made: a copy of "LetterPrefab 1" under the same parent.
    CountWorld w;
    platform::GameObject* first = w.world.scene().Find("LetterPrefab 1");
    ASSERT_TRUE(first);
    const size_t appeared = w.played("StoneAppear");
    platform::GameObject* ghost = w.world.scene().Instantiate(*first, first->parent());
    ASSERT_TRUE(ghost && ghost->GetComponent<CountTo10Letter>());
    // Lets the copy live through a frame, so that any sound or move it made on starting would show
    // in the two checks below.
    w.world.step();
    EXPECT_EQ(w.played("StoneAppear"), appeared);
    EXPECT_LT(Vec2::distance(ghost->transform.position().xy(), first->transform.position().xy()), 0.5f);
    // The ghost takes no finger and does nothing of its own; the stone under it is played as ever.
    ghost->GetComponent<CountTo10Letter>()->setEnabled(false);
    ghost->GetComponent<platform::Image>()->raycastTarget = false;
    w.drag(*first->GetComponent<CountTo10Letter>(), game().mouthPoint());
    w.world.step(3);
    EXPECT_EQ(game().currentDigit(), 2);
}

TEST(CountToTen, TheGameHasABackgroundOfItsOwnTheScreensComesBackForTheVictoryAndBackLeavesNone) {
    {
        // This world ends with its block, before the second one is built, because both reach their
        // game through the same static instance.
        CountWorld w(true);
        EXPECT_EQ(w.background(), "Sprites/Backgrounds/bg_count");
        w.feedAll();
        w.world.stepSeconds(CountTo10Game::kCalmSeconds + 0.1f);
        ASSERT_TRUE(w.endPanel()->activeSelf());
        EXPECT_EQ(w.background(), "Sprites/Backgrounds/bg_collection");
    }
    // The back button leaves in the middle of the game, and no background stays behind on the map.
    CountWorld w(true);
    w.world.stepSeconds(1);
    w.world.tap(w.screen()->ButtonBack->transform.position().xy());
    w.world.stepSeconds(2);
    EXPECT_TRUE(w.map->activeSelf());
    // Either outcome will do: no current game at all, or one that still exists but is no longer
    // active in the scene.
    EXPECT_FALSE(w.host->CurrentGame() && w.host->CurrentGame()->gameObject()->activeInHierarchy());
    EXPECT_EQ(w.background(), "");
}

TEST(CountToTen, PlacesAreApartClearOfTheMonsterAndOnTheScreenWhateverTheDraw) {
    const Rect screen{-640, -400, 1280, 800};
    // The monster where the screen puts it (the middle, on the rug), at either side, and standing higher;
    // each with the mouth target on its face.
    const struct {
        const char* name;
        Rect monster;
    } rows[] = {
        {"middle", {-160, -320, 320, 320}},
        {"left", {-560, -300, 320, 320}},
        {"right", {240, -360, 320, 320}},
        {"higher", {-160, -120, 320, 320}},
    };
    for (const auto& row : rows) {
        CountToTenPlaces::Area area{CountToTenScene::kPlacesArea,
                                    {row.monster},
                                    CountToTenScene::kTileSize,
                                    CountToTenScene::kPlacesGap};
        // 92 above the monster's lower edge, in the middle of its width: for the first row that is
        // {0, -228}. The mouth target there is kept clear in addition to the monster's own square.
        const Vec2 mouth{row.monster.center().x, row.monster.y + 92};
        area.keepClear.push_back(CountToTenPlaces::tileAt(mouth, CountToTenScene::kMouthHitSize));
        for (uint64_t seed = 1; seed <= 150; ++seed) {
            // Seeding right before the layout makes each draw repeatable, so the row and seed in a
            // failure message are enough to get the same places again.
            platform::Random::seed(seed);
            const auto places = CountToTenPlaces::layout(area, CountToTenScene::kPlaces);
            ASSERT_EQ(places.size(), size_t(CountToTenScene::kPlaces)) << row.name << " seed " << seed;
            for (size_t i = 0; i < places.size(); ++i) {
                const Rect tile = CountToTenPlaces::tileAt(places[i], CountToTenScene::kTileSize);
                ASSERT_TRUE(inside(tile, screen)) << row.name << " seed " << seed;
                for (const Rect& clear : area.keepClear)
                    ASSERT_FALSE(CountToTenPlaces::overlap(tile, clear, 0)) << row.name << " seed " << seed;
                // With j below i each pair is compared once and no tile is compared with itself.
                for (size_t j = 0; j < i; ++j)
                    ASSERT_FALSE(CountToTenPlaces::overlap(
                        tile, CountToTenPlaces::tileAt(places[j], CountToTenScene::kTileSize), 0))
                        << row.name << " seed " << seed;
            }
        }
    }
}

TEST(CountToTen, TheGameSpreadsItsPlacesRoundTheMonsterStandingOnTheScreen) {
    for (uint64_t seed : {3, 17, 40}) {
        CountWorld w;
        platform::Random::seed(seed);
        // The world's constructor has already started a game with places of its own, so the game
        // is ended and started again for the seed to decide the layout.
        w.host->DestroyGame();
        w.host->StartGame(MiniGameController::GameType::CountTo10);
        w.world.step();
        const Rect hit = w.mouthHit();
        ASSERT_TRUE(hit.contains(game().mouthPoint()));
        // The figure's square, corner to corner as the camera shows it.
        const platform::Vec3 c = w.world.scene().Find(scene_names::kMonster)->transform.position();
        // The figure's position is its centre, so half the figure size either way gives two
        // opposite corners. Both are converted to canvas coordinates because the tiles are
        // measured there.
        const float half = MonsterFigureTemplates::kFigureSize / 2;
        const Vec2 low = canvas_point::worldToCanvas({c.x - half, c.y - half, 0}, game().gameObject());
        const Vec2 high = canvas_point::worldToCanvas({c.x + half, c.y + half, 0}, game().gameObject());
        const Rect body{low.x, low.y, high.x - low.x, high.y - low.y};
        for (auto& place : game().LettersLocations) {
            const Rect tile =
                CountToTenPlaces::tileAt(place->transform.position().xy(), CountToTenScene::kTileSize);
            EXPECT_TRUE(inside(tile, {-640, -400, 1280, 800})) << seed;
            EXPECT_FALSE(CountToTenPlaces::overlap(tile, hit, 0)) << seed;
            EXPECT_FALSE(CountToTenPlaces::overlap(tile, body, 0)) << seed;
            EXPECT_FALSE(tile.contains(game().mouthPoint())) << seed;
        }
        // The stone out stands at one of the places.
        const Vec2 stone = w.at(*w.shown().front());
        const auto& places = game().LettersLocations;
        // Any place will do, since which one the stone takes is left to the draw. The half unit
        // allows for rounding in the positions.
        EXPECT_TRUE(std::any_of(places.begin(), places.end(), [&](auto& p) {
            return Vec2::distance(p->transform.position().xy(), stone) < 0.5f;
        })) << seed;
    }
}

// Only the glyph changes: the stone's value, what it is compared with and the clip it is said by stay
// decimal.
TEST(CountToTen, TheStonesShowEasternArabicDigitsUnlessTheGrownUpsChoseWesternOnes) {
    CountWorld w;
    const auto text = [](const CountTo10Letter* stone) {
        auto* label = stone->gameObject()->GetComponentInChildren<platform::Label>();
        // A stone without a label yields "(none)", which matches no expected digit, so the
        // comparison fails without a null pointer being read.
        return label ? label->text : std::string("(none)");
    };
    ASSERT_EQ(w.shown().size(), 1u);
    EXPECT_EQ(text(w.shown().front()), "\u0661") << "١, as the child sees it at school";
    EXPECT_EQ(w.shown().front()->value, "1");
    // The first stone is already out at this point, so the change is checked from the second one
    // on.
    w.world.userInfo->SetEasternArabicDigits(false);
    for (int n = 1; n <= 9; ++n) {
        w.drag(*w.shown().front(), game().mouthPoint());
        w.world.step(3);
        ASSERT_EQ(w.shown().size(), 1u);
        if (n < 9) {
            EXPECT_EQ(text(w.shown().front()), std::to_string(n + 1)) << "the next stone: the new choice";
        }
        // By now stone 9 is out and was checked as a Western "9". Switching here makes ten the
        // first stone brought out under the new choice, which is why the check above stops at n =
        // 8.
        if (n == 8) w.world.userInfo->SetEasternArabicDigits(true);
    }
    // Ten is two glyphs, Eastern Arabic one followed by zero, while the value next to it stays
    // "10".
    EXPECT_EQ(text(w.shown().front()), "\u0661\u0660");
    EXPECT_EQ(w.shown().front()->value, "10");
    w.drag(*w.shown().front(), game().mouthPoint());
    w.world.step(3);
    EXPECT_EQ(w.played("Sounds/Voice/Numbers/10"), 1u);
    EXPECT_TRUE(w.shown().empty()) << "ten was eaten";
}
