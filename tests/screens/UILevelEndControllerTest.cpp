/*
 * Plays the popup that ends a level: zooms, a rising gauge, a counted-down score, the swap of the
 * monster's figure and the complaint of an unhappy monster. LevelEndWorld wires the controller to
 * its widgets and registers a figure template for each of four stages. A test sets the monster's
 * gauge, then scores points with or without a win, then shows the popup and steps simulated time.
 * The results are read from the steps the controller recorded, from the widgets and from the
 * monster. The helpers fillTarget and countDown are also checked with plain numbers.
 */
#include "screens/FlowWorld.h"

#include "content/GameType.h"
#include "monsters/MonsterPosition.h"
#include "monsters/MonsterSpritesController.h"
#include "platform/Camera.h"
#include "platform/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "scene/FlashTemplate.h"
#include "screens/UILevelEndController.h"
#include "screens/UILevelWinStarsDisplay.h"
#include "widgets/UICircularParticleSystem.h"

#include <gtest/gtest.h>

#include <vector>

using platform::GameObject;
using Step = UILevelEndController::status;

namespace {

// Registration, removal and the monster's AssetId share this key; if they differed, the monster
// would not find the templates made for it.
constexpr const char* kAsset = "LevelEndTest";

// The level end popup over the flow's canvas, a camera, and a figure named "monster" for a monster
// with figure templates of its own, so that growing it swaps the figure for its next stage.
struct LevelEndWorld {
    // Must stay the first member: members are initialised in the order of declaration, and the
    // next one is made from w.levelEnd.
    FlowWorld w;
    UILevelEndController* end = w.levelEnd->AddComponent<UILevelEndController>();
    std::shared_ptr<Monster> monster = FlowWorld::monster(MonsterType::Larva);

    LevelEndWorld() {
        GameObject* cameraObject = w.world.scene().createObject("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->AddComponent<platform::Camera>();
        w.levelEnd->createChild("Background")->AddComponent<platform::Image>();
        end->WinScreen = "win";
        end->LoseScreen = "lose";
        GameObject* stars = w.levelEnd->createChild("Stars");
        auto* display = stars->AddComponent<UILevelWinStarsDisplay>();
        // Lets the loop fill three separate fields: index 0 becomes "Star 1" and index 2 "Star 3".
        // The last one is also child(2) of the stars object, which a test looks up by that
        // position.
        platform::Ref<platform::Image>* images[3] = {&display->StarImage1, &display->StarImage2,
                                                     &display->StarImage3};
        for (int i = 0; i < 3; ++i)
            *images[i] = stars->createChild("Star " + std::to_string(i + 1))->AddComponent<platform::Image>();
        end->Stars = stars;
        auto* slider = w.levelEnd->createChild("Gage")->AddComponent<platform::Slider>();
        // The gauge value is a percentage, so with this maximum a value of 90 stands at 90 on the
        // slider.
        slider->maxValue = 100;
        end->MonsterGageSliderA = slider;
        end->ScoreText = w.levelEnd->createChild("Score")->AddComponent<platform::Label>();
        end->NextButton = button("Next");
        end->RetryButton = button("Retry");
        end->RetryFailButton = button("Retry Fail");
        end->MapButton = button("Map");
        end->particles = w.levelEnd->createChild("Particles")->AddComponent<UICircularParticleSystem>();
        end->Icon_gage_1 = w.levelEnd->createChild("Icon 1")->AddComponent<platform::Image>();
        end->Icon_gage_2 = w.levelEnd->createChild("Icon 2")->AddComponent<platform::Image>();
        end->Icon_gage_3 = w.levelEnd->createChild("Icon 3")->AddComponent<platform::Image>();
        end->Icon_gage_off_1 = "off 1", end->Icon_gage_on_1 = "on 1";
        end->Icon_gage_off_2 = "off 2", end->Icon_gage_on_2 = "on 2";
        FlashTemplate::registerAll();

        monster->AssetId = kAsset;
        // At a cost of 100 one point is worth one percent: a gauge at 20 with 30 points won ends
        // at 50.
        monster->GageCost = {100, 100, 100, 100};
        monster->MiniGame = GameType::CountTo10;
        // The stage is captured by value because the builder can run after the loop variable is
        // gone. Its tag, such as "stage 2", later tells which figure stands in the scene.
        for (int stage = 1; stage <= 4; ++stage)
            platform::Resources::registerTemplate(
                Monster::figurePath(kAsset, stage), [stage](GameObject& root) {
                    root.AddComponent<MonsterPosition>()->EndScreen = {0, -0.8f};
                    root.tag = "stage " + std::to_string(stage);
                });
        // Comes after the registration, since currentPlayGO() needs the templates. The tests set
        // the gauge only later, so this figure's stage can lag behind the monster's; they compare
        // its identity before growth and read the tag only after it.
        GameObject* figure = w.world.scene().Instantiate(monster->currentPlayGO());
        figure->name = "monster";
        figure->AddComponent<MonsterSpritesController>()->monster = monster;
    }
    // The templates are kept by platform::Resources and not by this world, so without the removal
    // they would remain for the tests that follow.
    ~LevelEndWorld() {
        for (int stage = 1; stage <= 4; ++stage)
            platform::Resources::unregisterTemplate(Monster::figurePath(kAsset, stage));
    }

    platform::Button* button(const std::string& name) {
        return w.levelEnd->createChild(name)->AddComponent<platform::Button>();
    }
    // The win may bring points of its own, so only the difference is added and the level ends at
    // exactly the given score. If the win left 10, win(50) would add 40.
    void win(int score) {
        w.winOneStar(nullptr);
        w.play->IncreaseLevelScore(score - w.play->CurrentLevelScore(), false);
    }
    // Twelve simulated seconds must outlast the whole sequence; anyone lengthening an animation
    // has to keep within this or raise it.
    void open() {
        w.flow->ShowPopup(w.levelEnd);
        w.world.stepSeconds(12);
    }
    // The steps carried out, with each run of slider frames counted once.
    std::vector<Step> steps() const {
        std::vector<Step> out;
        // Only a repeated UpdateSlider is dropped. Three slider frames followed by
        // WaitGageAnimation give two entries, while any other step taken twice in a row stays
        // visible twice and fails the comparison.
        for (Step s : end->stepsTaken())
            if (out.empty() || out.back() != s || s != Step::UpdateSlider) out.push_back(s);
        return out;
    }
    GameObject* figure() { return w.world.scene().Find("monster"); }
};

// Filled by position: won, gage, fill and score describe the start, and the fields from steps
// onward what is expected once the sequence is over.
struct SequenceCase {
    const char* name;
    bool won;
    int gage;
    float fill;
    int score;
    std::vector<Step> steps;
    int gageAfter;
    float fillAfter;
    bool sliderShown;
};

} // namespace

TEST(UILevelEndController, RunsTheStepsOfEachKindOfLevelEnd) {
    const std::vector<Step> growth = {Step::FirstZoomIn,    Step::UpdateSlider,    Step::WaitGageAnimation,
                                      Step::ZoomOutForGage, Step::GageAnimationIn, Step::ReaplaceMonster,
                                      Step::UpdateSlider,   Step::WaitGageZoomIn,  Step::GageZoomIn};
    // A monster that is grown up now has no gauge left to show.
    std::vector<Step> toReady = growth;
    // Index 6 is the second UpdateSlider, the one after ReaplaceMonster; the first, at index 1,
    // still fills the old level. Inserting a step earlier in the list shifts this index.
    toReady.erase(toReady.begin() + 6);
    const SequenceCase cases[] = {
        {"won, growing", true, 0, 20, 30, {Step::FirstZoomIn, Step::UpdateSlider}, 0, 50, true},
        // 90 % of a 100-point level and 50 points: the level fills, the surplus is lost.
        {"won, a level completed", true, 0, 90, 50, growth, 1, 0, true},
        {"won, becomes ready", true, 2, 90, 50, toReady, 3, 0, false},
        {"lost", false, 1, 40, 30, {Step::FirstZoomIn}, 1, 40, false},
        {"won, already ready", true, 3, 0, 30, {Step::FirstZoomIn}, 3, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelEndWorld t;
        t.monster->setGage(c.gage);
        t.monster->setGageValue(c.fill);
        // Remembered before the popup opens, since growth is recognised by a different object
        // answering to the same name.
        GameObject* before = t.figure();
        // A loss is simply points scored without a win. In that case the 30 points must leave the
        // gauge at 40.
        if (c.won)
            t.win(c.score);
        else
            t.w.play->IncreaseLevelScore(c.score, false);
        t.open();
        EXPECT_EQ(t.steps(), c.steps);
        EXPECT_EQ(t.monster->Gage(), c.gageAfter);
        EXPECT_FLOAT_EQ(t.monster->GageValue(), c.fillAfter);
        EXPECT_EQ(t.end->MonsterGageSliderA->gameObject()->activeSelf(), c.sliderShown);
        EXPECT_EQ(t.end->Stars->activeSelf(), c.won);
        EXPECT_EQ(t.end->particles->enabled(), c.won) << "confetti only for a won level";
        if (c.won) {
            EXPECT_FLOAT_EQ(t.end->Stars->child(2)->transform.localScale.x, 1) << "the stars popped in";
        }
        EXPECT_EQ(t.end->NextButton->gameObject()->activeSelf(), c.won);
        EXPECT_EQ(t.end->RetryFailButton->gameObject()->activeSelf(), !c.won);
        EXPECT_TRUE(t.end->MapButton->interactable && t.end->NextButton->interactable);
        // The score is counted into the gauge only for a win by a monster that can still grow.
        // After a loss, or with the gauge stage already at 3, the label keeps the full score, here
        // "30".
        EXPECT_EQ(t.end->ScoreText->text, c.won && c.gage < 3 ? "0" : std::to_string(c.score));
        EXPECT_TRUE(t.end->sequenceDone());
        const bool grew = c.steps == growth || c.steps == toReady;
        ASSERT_NE(t.figure(), nullptr);
        EXPECT_EQ(t.figure() != before, grew);
        if (grew) {
            // Figures are numbered one higher than the gauge stage: stage 1 shows "stage 2" and
            // stage 3 shows "stage 4".
            EXPECT_EQ(t.figure()->tag, "stage " + std::to_string(c.gageAfter == 3 ? 4 : c.gageAfter + 1));
            EXPECT_EQ(t.figure()->GetComponent<MonsterSpritesController>()->monster, t.monster);
            if (c.sliderShown) {
                EXPECT_FLOAT_EQ(t.end->MonsterGageSliderA->value(), 0) << "the new level starts empty";
            }
        }
    }
}

TEST(UILevelEndController, LocksTheButtonsWhileTheMonsterGrows) {
    LevelEndWorld t;
    t.monster->setGage(0);
    t.monster->setGageValue(90);
    t.win(50);
    t.w.flow->ShowPopup(t.w.levelEnd);
    bool flashSeen = false;
    // At most 720 steps, so a sequence that never finishes cannot hang the test.
    for (int frame = 0; frame < 60 * 12 && !t.end->sequenceDone(); ++frame) {
        t.w.world.step();
        const auto& taken = t.end->stepsTaken();
        // Growing lasts from the first UpdateSlider until GageZoomIn is recorded; frames outside
        // that span are not checked for the lock.
        const bool growing = std::find(taken.begin(), taken.end(), Step::UpdateSlider) != taken.end() &&
                             std::find(taken.begin(), taken.end(), Step::GageZoomIn) == taken.end();
        if (growing) {
            EXPECT_FALSE(t.end->NextButton->interactable || t.end->RetryButton->interactable ||
                         t.end->MapButton->interactable);
            // The flash exists only for part of the growth, so a single sighting in any frame is
            // enough.
            flashSeen = flashSeen || t.end->flashAnimation;
        }
    }
    // Also proves that the growing span was entered, without which the lock checks above would
    // never have run.
    EXPECT_TRUE(flashSeen);
    EXPECT_TRUE(t.end->NextButton->interactable && t.end->MapButton->interactable);
    EXPECT_EQ(t.end->Icon_gage_1->sprite, "on 1") << "the filled level's marker lights up";
    EXPECT_TRUE(t.end->Icon_gage_2->gameObject()->activeSelf());
    EXPECT_EQ(t.end->Icon_gage_2->sprite, "off 2") << "and the next level's marker waits empty";
}

TEST(UILevelEndController, AGaugeThatDoesNotFillStopsShortOfFull) {
    LevelEndWorld t;
    t.monster->setGage(0);
    // The level is not completed, so the slider is held back although the gauge is at 99.5:
    // fillTarget gives 98. A value of 40 passes unchanged, and a completed level gives 100
    // whatever the value.
    t.monster->setGageValue(99.5f);
    t.win(0);
    t.open();
    EXPECT_EQ(t.monster->Gage(), 0);
    EXPECT_NEAR(t.end->MonsterGageSliderA->value(), UILevelEndController::kPartialCap, 0.11f);
    EXPECT_EQ(UILevelEndController::fillTarget(false, 99.5f), 98);
    EXPECT_EQ(UILevelEndController::fillTarget(false, 40), 40);
    EXPECT_EQ(UILevelEndController::fillTarget(true, 40), 100);
}

TEST(UILevelEndController, TheShownScoreCountsDownAsTheGaugeRises) {
    // From 0 to 10 percent at cost 300 takes 10 * 3 = 30 points, so 50 becomes 20. Half a percent
    // at cost 100 leaves 49.5, shown as 49: the remainder is truncated, not the amount taken off.
    // Taking 10 from 5 stops at 0.
    struct Case {
        int shown;
        float from, to;
        int cost, expected;
    };
    // Each percent takes cost / 100 points off, truncated, never below 0.
    for (const Case& c : {Case{50, 0, 10, 100, 40}, Case{50, 0, 10, 300, 20}, Case{50, 20, 20.5f, 100, 49},
                          Case{5, 0, 10, 100, 0}, Case{0, 10, 10, 100, 0}})
        EXPECT_EQ(UILevelEndController::countDown(c.shown, c.from, c.to, c.cost), c.expected)
            << c.shown << " " << c.from << "->" << c.to << " cost " << c.cost;

    LevelEndWorld t;
    t.monster->setGage(0);
    t.monster->setGageValue(0);
    // From an empty gauge, 60 points at cost 100 reach 60 percent, so the count runs to zero
    // without a level being completed.
    t.win(60);
    t.w.flow->ShowPopup(t.w.levelEnd);
    int last = 60;
    bool counted = false;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        t.w.world.step();
        // std::stoi throws on text that is not a number, so the label must hold a number from the
        // first frame on.
        const int shown = std::stoi(t.end->ScoreText->text);
        EXPECT_LE(shown, last);
        // A value strictly between 0 and 60 shows that the score really ran down and did not jump
        // to the end.
        counted = counted || (shown > 0 && shown < 60);
        last = shown;
    }
    EXPECT_TRUE(counted);
    EXPECT_EQ(t.end->ScoreText->text, "0");
    EXPECT_FALSE(t.end->SoundScoreCountSRC) << "the tick stops with the count";
}

TEST(UILevelEndController, AnUnhappyGrownMonsterComplainsFirstThenOneTimeInFive) {
    LevelEndWorld t;
    t.monster->setGage(3);
    t.monster->setLastUse(0);
    t.monster->setLevelFaled(2);
    // Derives the emotion from the last use and the failed levels, so it has to follow both
    // setters.
    t.monster->updateEmotionType();
    ASSERT_EQ(t.monster->EmotionType(), MonsterEmotionTypes::Angry);
    float chance = 0.9f;
    // Captures by reference, so each later assignment to chance decides the next draw.
    t.end->randomValue = [&chance] { return chance; };
    // Both popups are closed first, so an active status popup can only come from this opening. No
    // level is ever won here, so each opening counts as a loss.
    const auto lose = [&] {
        t.w.flow->ClosePopup(t.w.status);
        t.w.flow->ClosePopup(t.w.levelEnd);
        t.open();
        return t.w.status->activeSelf();
    };
    EXPECT_TRUE(lose()) << "the first time it always complains";
    EXPECT_FALSE(lose());
    // The limit itself still complains and 0.21 no longer does. The first complaint came at 0.9,
    // so it did not depend on the draw.
    chance = 0.2f;
    EXPECT_TRUE(lose());
    chance = 0.21f;
    EXPECT_FALSE(lose());
    t.monster->ResetEmotion();
    // The lowest draw would let an angry monster complain, so only its mood can keep it quiet
    // here.
    chance = 0;
    EXPECT_FALSE(lose()) << "a happy monster never does";
}
