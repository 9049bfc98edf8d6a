#include "minigames/MiniGameWorld.h"

#include "autoplay/PettingPlayer.h"
#include "minigames/MiniGameController.h"
#include "minigames/MonsterPettingGame.h"
#include "minigames/MonsterPettingZone.h"
#include "minigames/MonsterPettingZoneAnchor.h"
#include "minigames/MonsterPettingZoneTable.h"
#include "minigames/UIProgressMarks.h"
#include "monsters/Monster.h"
#include "platform/AnalyticsClient.h"
#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Image.h"
#include "scene/MonsterPettingScene.h"
#include "services/Analitics.h"
#include "shared/SceneNames.h"
#include "tutorial/TutorialController.h"
#include "widgets/UIZoom.h"

#include <gtest/gtest.h>

#include <cmath>

using G = MiniGameController::GameType;
using platform::Vec2;
using Kind = MonsterPettingZone::TutorialType;

namespace {

MonsterPettingGame& game() {
    return *MonsterPettingGame::Instance;
}

// The mini-game screen with a petting monster in front, grown and sad, and the lesson hand; the child
// has picked it, and the camera has zoomed onto it.
struct PettingWorld : MiniGameWorld {
    explicit PettingWorld(MonsterType type = MonsterType::Ice) : MiniGameWorld(5) {
        auto* holder = world.scene().createObject("Tutorial");
        tutorial = holder->AddComponent<TutorialController>();
        tutorial->tutorialHandImage = holder->createChild("Hand");
        makeReady(static_cast<int>(type), 10);
        bar->DefaultMonster = type;
        open();
        monster = screen()->currentMonster;
    }
    // Picks the monster in front and waits for the zoom, as a child's tap on it does.
    void start() {
        screen()->Done();
        world.stepSeconds(UIMiniGame::kGotoMiniGameDelay + 0.05f);
        world.stepSeconds(1.2f);
    }
    MonsterPettingZone* zone(const std::string& name) const {
        for (MonsterPettingZone* z : game().zones())
            if (z->gameObject()->name == name) return z;
        return nullptr;
    }
    static Vec2 at(const MonsterPettingZone* z) { return z->gameObject()->transform.position().xy(); }
    static float width(const MonsterPettingZone* z) {
        return z->gameObject()->transform.size.x * z->gameObject()->transform.lossyScale().x;
    }
    void tap(const MonsterPettingZone* z) { world.tap(at(z)); }
    // A stroke across the zone's middle, held at its end for `hold` seconds before the finger lifts.
    void stroke(const MonsterPettingZone* z, float hold = 0, Vec2 end = {}) {
        const Vec2 from = at(z) - Vec2{0.3f * width(z), 0};
        const Vec2 to = end == Vec2{} ? at(z) + Vec2{0.3f * width(z), 0} : end;
        world.press(from);
        world.step();
        for (int i = 1; i <= 6; ++i) {
            world.move(from + (to - from) * (float(i) / 6));
            world.step();
        }
        world.stepSeconds(hold);
        world.release(to);
        world.step();
    }
    int emotionState() {
        platform::GameObject* figure = world.scene().Find(scene_names::kMonster);
        auto* animator = figure ? figure->GetComponentInChildren<platform::Animator>() : nullptr;
        return animator ? animator->GetInteger("EmotionState") : -1;
    }
    bool ended() const { return endPanel()->activeSelf() && !host->CurrentGame(); }

    TutorialController* tutorial = nullptr;
    std::shared_ptr<Monster> monster;
};

} // namespace

TEST(MonsterPetting, TheFifthPatCheersTheMonsterUpAndTheEighthEndsTheGameTwoSecondsLater) {
    PettingWorld w;
    w.world.scene().createObject("Analitics")->AddComponent<Analitics>();
    ASSERT_EQ(w.monster->EmotionType(), MonsterEmotionTypes::Sad);
    w.start();
    ASSERT_EQ(w.host->CurrentGame(), &game());
    MonsterPettingZone* belly = w.zone("Belly");
    ASSERT_TRUE(belly);
    for (int pat = 1; pat <= 8; ++pat) {
        w.tap(belly);
        w.world.stepSeconds(0.3f);
        EXPECT_EQ(game().pats(), pat);
        EXPECT_EQ(w.monster->EmotionType(), pat < 5 ? MonsterEmotionTypes::Sad : MonsterEmotionTypes::Happy)
            << "after pat " << pat;
    }
    EXPECT_EQ(w.audio->playCount(MonsterPettingScene::kCheering), 8u);
    EXPECT_EQ(w.audio->playCount(MonsterPettingScene::kPat), 8u);
    w.world.stepSeconds(1.5f);
    EXPECT_FALSE(w.ended()) << "the monster beams a while before the game ends";
    w.tap(belly); // a ninth pat neither counts towards a second end nor breaks the first
    w.world.stepSeconds(0.5f);
    EXPECT_TRUE(w.ended());
    EXPECT_TRUE(game().GameOver);
    EXPECT_EQ(w.audio->playCount("Sounds/Voice/MiniGames/VictoryFromSad"), 1u);

    std::vector<std::string> screens;
    for (const auto& e : w.world.analytics())
        if (e.name == platform::AnalyticsClient::kScreenViewEvent) screens.push_back(e.screen);
    EXPECT_NE(std::find(screens.begin(), screens.end(), "Monster Petting - Profile: 0"), screens.end());
    EXPECT_NE(std::find(screens.begin(), screens.end(), "Monster Petting Done - Profile: 0"), screens.end());
}

TEST(MonsterPetting, TheHeartsAtTheTopFillOnePerPatUpToThePatThatWinsTheGame) {
    // The row follows the game's own count, whatever it is tuned to.
    for (int toClose : {8, 3}) {
        PettingWorld w;
        auto* petting = static_cast<MonsterPettingGame*>(w.host->game(G::MonsterPetting));
        petting->PatsToClose = toClose;
        petting->NeededPats = std::min(petting->NeededPats, toClose);
        w.start();
        UIProgressMarks* row = game().Progress.get();
        ASSERT_TRUE(row);
        auto hearts = [&] {
            std::string out;
            for (auto& m : row->gameObject()->children())
                if (!m->isDestroying())
                    out += m->GetComponent<platform::Image>()->sprite == "Sprites/Petting/heart_full" ? 'F'
                                                                                                      : '-';
            return out;
        };
        EXPECT_EQ(hearts(), std::string(size_t(toClose), '-'));
        EXPECT_FALSE(row->gameObject()->activeInHierarchy()) << "the title has the top to itself at first";
        w.world.stepSeconds(MonsterPettingGame::kTitleSeconds + 0.5f);
        EXPECT_TRUE(row->gameObject()->activeInHierarchy());
        MonsterPettingZone* belly = w.zone("Belly");
        ASSERT_TRUE(belly);
        for (int pat = 1; pat <= toClose + 1; ++pat) {
            w.tap(belly);
            w.world.step();
            const int full = std::min(pat, toClose);
            EXPECT_EQ(hearts(), std::string(size_t(full), 'F') + std::string(size_t(toClose - full), '-'))
                << "after pat " << pat;
            EXPECT_EQ(row->hopping(full - 1), pat <= toClose) << "the heart just filled hops";
            w.world.stepSeconds(0.4f);
        }
    }
}

TEST(MonsterPetting, EveryZoneLiesOverTheMonsterOnScreenAndIsBigEnoughForASmallFinger) {
    for (MonsterType type : {MonsterType::Ice, MonsterType::Larva}) {
        PettingWorld w(type);
        w.start();
        platform::GameObject* figure = w.world.scene().Find(scene_names::kMonster);
        ASSERT_TRUE(figure);
        auto* body = figure->GetComponent<platform::BoxCollider2D>();
        ASSERT_TRUE(body);
        const Vec2 half = platform::Canvas::canvasSize() * 0.5f;
        ASSERT_GE(game().zones().size(), 4u) << monsterTypeName(type);
        for (MonsterPettingZone* z : game().zones()) {
            const std::string what = monsterTypeName(type) + " " + z->gameObject()->name;
            const Vec2 at = PettingWorld::at(z);
            EXPECT_LT(std::fabs(at.x), half.x - 60) << what;
            EXPECT_LT(std::fabs(at.y), half.y - 60) << what;
            EXPECT_GE(PettingWorld::width(z), 110) << what;
            // A finger on the zone's middle reaches the zone, nothing lies over it.
            EXPECT_EQ(
                w.world.engine().events().raycast(w.world.scene(), platform::EventSystem::canvasToScreen(at)),
                z->gameObject())
                << what;
            // The belly and the head are the body's middle, where the monster's own hit box is.
            const std::string& name = z->gameObject()->name;
            if (name != "Belly" && name != "Head") continue;
            auto* anchor = z->GetComponent<MonsterPettingZoneAnchor>();
            const platform::Vec3 world = MonsterPettingZoneAnchor::pictureToWorld(*figure, anchor->centre);
            EXPECT_TRUE(body->OverlapPoint(world.xy())) << what;
        }
    }
}

TEST(MonsterPetting, TapsCountOnTapZonesAndStrokesOnStrokeZonesOncePerTouch) {
    const struct {
        const char* zone;
        bool stroke;
        float hold;
        int pats;
        // The monster's look while the finger is still there, and just after it lifted.
        int whileHeld;
    } cases[] = {
        {"Belly", false, 0, 1, 2}, // a tap: the cheer, for a moment
        {"Head", true, 0, 1, 1},   // a stroke: happy
        {"Head", true, 2, 1, 1},   // a long stroke is still one pat
        {"Head", false, 0, 0, 0},  // the head takes strokes only
        {"Belly", true, 0, 1, 2},  // a stroke over a tap zone is a tap when the finger lifts
    };
    for (const auto& c : cases) {
        PettingWorld w;
        w.start();
        MonsterPettingZone* z = w.zone(c.zone);
        ASSERT_TRUE(z) << c.zone;
        const std::string what =
            std::string(c.zone) + (c.stroke ? " stroke " : " tap ") + std::to_string(c.hold);
        if (c.stroke) {
            // Held at the end of the stroke: the monster keeps its joy until the finger lifts.
            const Vec2 from = PettingWorld::at(z) - Vec2{0.3f * PettingWorld::width(z), 0};
            const Vec2 to = PettingWorld::at(z) + Vec2{0.3f * PettingWorld::width(z), 0};
            w.world.press(from);
            w.world.step();
            for (int i = 1; i <= 6; ++i) {
                w.world.move(from + (to - from) * (float(i) / 6));
                w.world.step();
            }
            w.world.stepSeconds(c.hold + 0.3f);
            if (z->isSwipeEnable) {
                EXPECT_EQ(w.emotionState(), c.whileHeld) << what;
            }
            w.world.release(to);
            w.world.step(2);
        } else {
            w.tap(z);
            EXPECT_EQ(w.emotionState(), c.whileHeld) << what;
        }
        EXPECT_EQ(game().pats(), c.pats) << what;
        w.world.stepSeconds(MonsterPettingZone::kTapSeconds + 0.05f);
        EXPECT_EQ(w.emotionState(), 0) << what << ": the monster calms down once the pat is over";
        if (c.stroke && c.pats) {
            EXPECT_EQ(w.audio->playCount(MonsterPettingScene::kStroke), z->isSwipeEnable ? 1u : 0u) << what;
        }
    }
}

TEST(MonsterPetting, AStrokeThatLeavesTheZoneHoldsUntilTheFingerLiftsAndOneFromOutsideIsNoPat) {
    PettingWorld w;
    w.start();
    MonsterPettingZone* head = w.zone("Head");
    ASSERT_TRUE(head);
    // From the head off the monster altogether: one pat, the joy held till the finger lifts far away.
    const Vec2 far{-560, 340};
    const Vec2 from = PettingWorld::at(head);
    w.world.press(from);
    w.world.step();
    for (int i = 1; i <= 8; ++i) {
        w.world.move(from + (far - from) * (float(i) / 8));
        w.world.step();
    }
    w.world.stepSeconds(1);
    EXPECT_EQ(game().pats(), 1);
    EXPECT_EQ(w.emotionState(), 1);
    EXPECT_TRUE(head->swiping());
    w.world.release(far);
    w.world.step(2);
    EXPECT_EQ(w.emotionState(), 0);
    EXPECT_FALSE(head->swiping());
    EXPECT_EQ(game().pats(), 1);
    // From the empty screen across the head: the touch belongs to the screen, not to the monster.
    w.world.press(far);
    w.world.step();
    for (int i = 1; i <= 8; ++i) {
        w.world.move(far + (from - far) * (float(i) / 8));
        w.world.step();
    }
    w.world.release(from);
    w.world.step(2);
    EXPECT_EQ(game().pats(), 1);
    EXPECT_EQ(w.host->CurrentGame(), &game());
    platform::GameObject* figure = w.world.scene().Find(scene_names::kMonster);
    ASSERT_TRUE(figure);
    EXPECT_LT(std::fabs(figure->transform.position().x), 0.01f) << "the monster was not slid away";

    // Left half-way, the camera is back where every other screen has it.
    platform::Camera* camera = platform::Camera::main();
    ASSERT_LT(camera->orthographicSize, 3);
    w.flow->ShowPanel(w.map);
    w.world.step();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
    EXPECT_EQ(camera->gameObject()->transform.localPosition, (platform::Vec3{0, 0, -10}));
}

TEST(MonsterPetting, LeavingWhileTheCameraZoomsPutsItBackForGood) {
    PettingWorld w;
    w.screen()->Done();
    w.world.stepSeconds(UIMiniGame::kGotoMiniGameDelay + 0.3f);
    ASSERT_EQ(w.host->CurrentGame(), &game());
    platform::Camera* camera = platform::Camera::main();
    ASSERT_LT(camera->orthographicSize, 5) << "the zoom is under way";
    w.flow->ShowPanel(w.map);
    w.world.stepSeconds(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
    EXPECT_EQ(camera->gameObject()->transform.localPosition, (platform::Vec3{0, 0, -10}));
    EXPECT_EQ(game().gameObject()->transform.localScale, platform::Vec3::one());
    EXPECT_NE(w.tutorial->getState(), TutorialController::TutorialState::Pointing)
        << "no lesson for a game that was left";
}

TEST(MonsterPetting, TheLessonsGoZoneByZoneAndAreKeptForEachProfile) {
    PettingWorld w;
    ASSERT_EQ(w.world.userInfo->GetLastPettingZoneTutorial(), -1);
    w.start();
    EXPECT_TRUE(w.tutorial->currentTutorial) << "the host opened the petting tutorial";
    const std::vector<MonsterPettingZone*> zones = game().zones();
    ASSERT_EQ(zones.size(), 4u); // Ice: belly, head, two hands
    ASSERT_EQ(zones[0]->tutorialType, Kind::Tap);
    ASSERT_EQ(zones[1]->tutorialType, Kind::Swipe);
    // Zone 0 first: the hand bobs at it, where the zone lies among its fellows.
    EXPECT_TRUE(zones[0]->isTutorial);
    using State = TutorialController::TutorialState;
    platform::GameObject* hand = w.tutorial->tutorialHandImage.get();
    EXPECT_EQ(w.tutorial->getState(), State::Pointing);
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_LT(Vec2::distance(hand->transform.localPosition.xy(),
                             zones[0]->gameObject()->transform.localPosition.xy()),
              31)
        << "the hand bobs up to 30 units above the zone";

    // Petting another zone while a lesson is shown is a pat, but the lesson stays.
    w.tap(zones[2]);
    w.world.stepSeconds(0.3f);
    EXPECT_EQ(game().pats(), 1);
    EXPECT_EQ(w.world.userInfo->GetLastPettingZoneTutorial(), -1);
    EXPECT_EQ(w.tutorial->getState(), State::Pointing);
    EXPECT_TRUE(zones[0]->isTutorial);

    // The lesson's own zone: learnt, and the next lesson, a stroke, comes when the pat is over.
    w.tap(zones[0]);
    EXPECT_EQ(w.world.userInfo->GetLastPettingZoneTutorial(), 0);
    EXPECT_EQ(w.tutorial->getState(), State::Inactive) << "the lesson ended";
    EXPECT_FALSE(zones[0]->isTutorial);
    w.world.stepSeconds(0.3f);
    EXPECT_TRUE(zones[1]->isTutorial);
    EXPECT_EQ(w.tutorial->getState(), State::InGame) << "the stroking hand over the head";
    w.stroke(zones[1]);
    w.world.step();
    EXPECT_EQ(w.world.userInfo->GetLastPettingZoneTutorial(), 1);

    // Another child on the same device starts from the first lesson; the first child's step stays.
    testing_support::ProgressWorld::useProfile(1);
    EXPECT_EQ(w.world.userInfo->GetLastPettingZoneTutorial(), -1);
    testing_support::ProgressWorld::useProfile(0);
    EXPECT_EQ(w.world.userInfo->GetLastPettingZoneTutorial(), 1);

    // With every lesson learnt, none is shown again.
    w.world.userInfo->SetLastPettingZoneTutorial(int(zones.size()) - 1);
    for (MonsterPettingZone* z : zones)
        z->isTutorial = false;
    game().StartTutorial();
    for (MonsterPettingZone* z : zones)
        EXPECT_FALSE(z->isTutorial);
}

TEST(MonsterPetting, AChildWhoOnlyTapsOrOnlyStrokesStillWins) {
    for (MonsterType type : {MonsterType::Ice, MonsterType::Larva})
        for (bool strokes : {false, true}) {
            PettingWorld w(type);
            w.start();
            const std::string what = monsterTypeName(type) + (strokes ? " strokes" : " taps");
            // Zone after zone in turn, whatever each zone takes.
            for (int k = 0; k < 40 && !w.ended(); ++k) {
                const std::vector<MonsterPettingZone*> zones = game().zones();
                if (zones.empty()) break;
                MonsterPettingZone* z = zones[size_t(k) % zones.size()];
                if (strokes)
                    w.stroke(z);
                else
                    w.tap(z);
                w.world.stepSeconds(0.4f);
            }
            w.world.stepSeconds(MonsterPettingGame::kCloseSeconds + 0.5f);
            EXPECT_TRUE(w.ended()) << what;
            EXPECT_EQ(w.monster->EmotionType(), MonsterEmotionTypes::Happy) << what;
        }
}

TEST(MonsterPetting, ZonesComeFromTheDocumentOrOneZoneCoversTheWholeBody) {
    const char* doc = R"(<PettingZones>
  <monster type="Ice">
    <stage n="1"><zone name="Belly" kind="tap" x="10" y="20" r="5" value="2" tutorial="Tap"/></stage>
    <stage n="4">
      <zone name="Head" kind="stroke" x="1" y="2" r="3" value="1" tutorial="Swipe"/>
      <zone name="Both" kind="both" x="1" y="2" r="3"/>
      <zone name="Nothing" kind="kick" x="1" y="2" r="3"/>
    </stage>
  </monster>
  <monster type="Larva"><stage n="2"><zone name="Flat" kind="tap" x="1" y="2" r="0"/></stage></monster>
</PettingZones>)";
    const struct {
        const char* xml;
        const char* monster;
        int stage;
        std::vector<std::string> names;
    } cases[] = {
        {doc, "Ice", 4, {"Head", "Both"}}, // a zone that takes neither is left out
        {doc, "Ice", 3, {"Head", "Both"}}, // the nearest stage listed
        {doc, "Ice", 1, {"Belly"}},
        {doc, "Knight", 4, {}},
        {doc, "Larva", 2, {}}, // no zone with an area
        {"<PettingZones><monster", "Ice", 4, {}},
        {"<Zones/>", "Ice", 4, {}},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto spots = MonsterPettingZoneTable::read(c.xml, c.monster, c.stage, &error);
        std::vector<std::string> names;
        for (const auto& s : spots)
            names.push_back(s.name);
        EXPECT_EQ(names, c.names) << c.monster << " " << c.stage;
        EXPECT_EQ(error.empty(), !c.names.empty()) << c.monster << " " << c.stage << ": " << error;
    }
    const auto both = MonsterPettingZoneTable::read(doc, "Ice", 4, nullptr);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_TRUE(both[1].tap && both[1].stroke);
    EXPECT_EQ(both[1].lesson, Kind::Tap);

    // The game's own document knows both petting monsters; another monster gets the whole body.
    for (const char* m : {"Ice", "Larva"})
        EXPECT_GE(MonsterPettingZoneTable::zonesFor(m, 4).size(), 4u) << m;
    testing_support::TestWorld world;
    const auto body = MonsterPettingZoneTable::zonesFor("Knight", 4);
    ASSERT_EQ(body.size(), 1u);
    EXPECT_TRUE(body[0].tap && body[0].stroke);
    EXPECT_TRUE(world.logged("Petting zones"));
}
