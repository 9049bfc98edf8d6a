/*
 * Builds the parents' report by hand inside a FlowWorld and checks its bars, badge, letters page,
 * profile stepping and the export and import of progress. Stars and letter outcomes are written to
 * the store per profile, the panel is opened through the flow, and the widgets are then compared
 * with what the store holds. The report works on the current profile and really switches it while
 * stepping, so a test must choose the profile before opening. The bars move over several frames,
 * and their values are final only after enough time has passed.
 */
#include "screens/FlowWorld.h"

#include "parents/UIParentsReportLetters.h"
#include "parents/UIParentsReportPanel.h"
#include "parents/UIParentsReportSlider.h"
#include "platform/AnalyticsClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "progress/LetterTallies.h"
#include "progress/ProfileTransfer.h"
#include "progress/UserInfo.h"
#include "progress/UsersController.h"
#include "screens/UIConfirmationPopup.h"
#include "support/ScratchDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using platform::GameObject;

namespace {

using Kind = MonsterInputType;
// One level of the game: its kind and the stars the child has on it (0: never played).
using Played = std::pair<Kind, int>;

// The flow with a report panel of three bars (slider, fill, badge, number) and a progress badge.
struct ReportWorld : FlowWorld {
    // The flow is created with as many levels as are listed, so the loop below can index its level
    // list directly.
    explicit ReportWorld(const std::vector<Played>& levels = {})
        : FlowWorld(static_cast<int>(levels.size())) {
        // The sprite names carry the profile id, which lets icon() tell whose picture is shown.
        for (int id = 0; id < UsersController::kProfileCount; ++id)
            world.users->ProfileSprites.push_back("profile_" + std::to_string(id));
        for (size_t i = 0; i < levels.size(); ++i) {
            Level& level = *play->getLevelList()[i];
            // Level ids start at 1, while the keys written by stars() count from 0.
            level.levelId = static_cast<int>(i) + 1;
            level.monsterInputType = levels[i].first;
        }
        report = panel("ParentsReportPanel");
        // The panel is inactive before its component is added, so it can be wired up completely
        // before the flow shows it.
        report->SetActive(false);
        panelReport = report->AddComponent<UIParentsReportPanel>();
        panelReport->ProfileIcon = report->createChild("Icon")->AddComponent<platform::Image>();
        GameObject* badge = report->createChild("Level");
        panelReport->ImageLevel = badge;
        panelReport->TextLevel = badge->AddComponent<platform::Label>();
        panelReport->sliderLetter = bar("Letter");
        panelReport->sliderSyllable = bar("Syllable");
        panelReport->sliderWord = bar("Word");
        flow->ParentsReportPanel = report;
    }
    UIParentsReportSlider* bar(const std::string& name) {
        GameObject* o = report->createChild(name);
        auto* slider = o->AddComponent<platform::Slider>();
        // The bars work in whole percent, from the slider's default minimum up to 100.
        slider->maxValue = 100;
        slider->wholeNumbers = true;
        slider->fillRect = o->createChild("Fill");
        auto* s = o->AddComponent<UIParentsReportSlider>();
        s->FillImage = slider->fillRect->AddComponent<platform::Image>();
        s->ScoreImage = o->createChild("Badge")->AddComponent<platform::Image>();
        s->ScoreText = o->createChild("Text")->AddComponent<platform::Label>();
        return s;
    }
    // Stars of level `index` for `profile`, as a level end stores them.
    void stars(int profile, int index, int count) {
        // This writes straight to the store and does not touch the current profile, so progress
        // can be set up for a child who is not shown.
        world.store().SetInt("U_" + std::to_string(profile) + "_LevelStars_" + std::to_string(index), count);
    }
    void open() {
        flow->ShowPanel(report);
        settle();
        world.stepSeconds(2); // a bar fills one step a frame
    }
    int current() const { return UsersController::current(); }
    std::string icon() const { return panelReport->ProfileIcon->sprite; }

    GameObject* report;
    UIParentsReportPanel* panelReport;
};

const platform::Color& colourOf(UIParentsReportSlider& s) {
    return s.FillImage->color;
}

} // namespace

// Three stars on every played level of a kind fill its bar; the sound levels weigh 70 % and the plain
// ones 30 %, levels never played count for nothing, and the sums are done in single precision.
TEST(UIParentsReport, EachBarIsTheWeightedAverageOfItsKindsStars) {
    struct Case {
        const char* name;
        std::vector<Played> levels;
        int letter, syllable, word;
    };
    // Kinds are averaged first, then weighted, and the sum is cut to a whole number. In "mixed",
    // one star of three on plain letters gives 33.3 * 0.3 = 10 and two on sound letters 66.7 * 0.7
    // = 46.7, so 56.7 shows as 56. For the words row, 30 for the plain word plus 83.3 * 0.7 = 58.3
    // shows as 88. Syllables have a single kind, which counts in full.
    const std::vector<Case> cases = {
        {"never played", {{Kind::Letter, 0}, {Kind::LetterInWord, 0}, {Kind::Word, 0}}, 0, 0, 0},
        {"letters and sound letters all 3", {{Kind::Letter, 3}, {Kind::SoundLetter, 3}}, 100, 0, 0},
        {"plain letters only", {{Kind::Letter, 3}, {Kind::Letter, 3}, {Kind::SoundLetter, 0}}, 30, 0, 0},
        {"sound letters only: just under 70", {{Kind::SoundLetter, 3}}, 69, 0, 0},
        {"syllables all 2", {{Kind::LetterInWord, 2}, {Kind::LetterInWord, 2}}, 0, 66, 0},
        {"syllables all 1", {{Kind::LetterInWord, 1}}, 0, 33, 0},
        {"an unplayed level does not pull down",
         {{Kind::LetterInWord, 3}, {Kind::LetterInWord, 0}},
         0,
         100,
         0},
        {"words and sound words", {{Kind::Word, 3}, {Kind::SoundWord, 2}, {Kind::SoundWord, 3}}, 0, 0, 88},
        // Two stars on plain words alone come to 20 on paper, just under it in single precision.
        {"mixed",
         {{Kind::Letter, 1}, {Kind::SoundLetter, 2}, {Kind::LetterInWord, 3}, {Kind::Word, 2}},
         56,
         100,
         19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportWorld w(c.levels);
        w.world.useProfile(1);
        for (size_t i = 0; i < c.levels.size(); ++i) {
            w.stars(1, static_cast<int>(i), c.levels[i].second);
            // Had the report mixed up the profiles, these full stars would push the expected
            // values up, even where the child never played.
            w.stars(0, static_cast<int>(i), 3); // another child's stars are not counted
        }
        w.open();
        EXPECT_EQ(w.panelReport->sliderLetter->Value(), c.letter);
        EXPECT_EQ(w.panelReport->sliderSyllable->Value(), c.syllable);
        EXPECT_EQ(w.panelReport->sliderWord->Value(), c.word);
    }
}

TEST(UIParentsReportSlider, ColourChangesAbove33And66AndTheNumberHidesAtZero) {
    ReportWorld w;
    // With no levels the bars have come to rest at 0, so no animation overwrites the values set by
    // hand below.
    w.open();
    UIParentsReportPanel& p = *w.panelReport;
    UIParentsReportSlider& s = *p.sliderLetter;
    const struct {
        int value;
        platform::Color colour;
        const char* text;
    } cases[] = {{0, p.ColorLow, ""},      {1, p.ColorLow, "1"},   {33, p.ColorLow, "33"},
                 {34, p.ColorMid, "34"},   {66, p.ColorMid, "66"}, {67, p.ColorHigh, "67"},
                 {100, p.ColorHigh, "100"}};
    // The values sit on both sides of each limit: 33 is still low and 34 is mid, 66 is still mid
    // and 67 is high. Fill and badge must share the colour, and 0 gives an empty text instead of a
    // "0".
    for (const auto& c : cases) {
        s.Value(c.value);
        EXPECT_EQ(s.Value(), c.value);
        EXPECT_EQ(colourOf(s), c.colour) << c.value;
        EXPECT_EQ(s.ScoreImage->color, c.colour) << c.value;
        EXPECT_EQ(s.ScoreText->text, c.text);
    }
}

TEST(UIParentsReport, TheProgressBadgeShowsTheHighestOpenLevelAndHidesWithoutOne) {
    ReportWorld w({{Kind::Letter, 0}});
    w.world.useProfile(2);
    // The stored number appears on the badge as it is, without adding one.
    w.world.store().SetInt("U_2_LevelOpenIndex", 4);
    w.open();
    EXPECT_TRUE(w.panelReport->ImageLevel->activeSelf());
    EXPECT_EQ(w.panelReport->TextLevel->text, "4");
    w.panelReport->OnNextClick();
    EXPECT_FALSE(w.panelReport->ImageLevel->activeSelf()) << "profile 3 never won a level";
    EXPECT_EQ(w.panelReport->sliderLetter->ScoreText->text, "") << "and its bars are empty";
}

// Stepping really switches the profile (and the one stored as last); closing puts back the profile that
// was playing when the report opened.
TEST(UIParentsReport, StepsThroughTheFourProfilesWrappingAndRestoresTheOneItOpenedWith) {
    ReportWorld w;
    UsersController::Instance->CurrentProfileId(1);
    // The splash panel has to be the current one first, because closing the report is expected to
    // lead back to it.
    w.flow->ShowPanelWithoutTransitionEffect(w.splash);
    w.splash->GetComponent<UIPanelSplash>()->OnParentsClick();
    w.settle();
    ASSERT_EQ(w.flow->CurrentPanel(), w.report);
    EXPECT_EQ(platform::AnalyticsClient::instance().screen(), "Parents Report");
    EXPECT_EQ(w.icon(), "profile_1");

    // Starting from 1, going back passes 0 and wraps to 3, and going forward passes 3 and wraps to
    // 0. The walk ends on 2, not on 1, so that the restored profile can be told from the last one
    // shown.
    const struct {
        bool next;
        int profile;
    } steps[] = {{false, 0}, {false, 3}, {false, 2}, {true, 3}, {true, 0}, {true, 1}, {true, 2}};
    for (const auto& s : steps) {
        if (s.next)
            w.panelReport->OnNextClick();
        else
            w.panelReport->OnPreviousClick();
        EXPECT_EQ(w.current(), s.profile);
        // The stored id is checked after every step as well, since it must follow the switch and
        // not wait for the report to close.
        EXPECT_EQ(w.world.store().GetInt("LastProfileId", -1), s.profile);
        EXPECT_EQ(w.icon(), "profile_" + std::to_string(s.profile));
    }

    w.panelReport->OnCloseClick();
    w.settle();
    EXPECT_EQ(w.flow->CurrentPanel(), w.splash);
    EXPECT_EQ(w.current(), 1);
    // Without putting the stored id back too, it would still name profile 2, the last one looked
    // at.
    EXPECT_EQ(w.world.store().GetInt("LastProfileId", -1), 1);
}

// A change of profile while the bars still move stops their animations: the bars go from where they are
// to the new child's values (two animations at once would hold a bar still between them).
TEST(UIParentsReport, SwitchingWhileTheBarsMoveSendsThemOnFromWhereTheyAre) {
    ReportWorld w({{Kind::Letter, 3}, {Kind::SoundLetter, 3}});
    w.world.useProfile(0);
    w.stars(0, 0, 3);
    w.stars(0, 1, 3);
    // One star of three on plain letters is 33.3 * 0.3, and the sound letters, which this child
    // never played, add nothing.
    w.stars(1, 0, 1); // profile 1: plain letters with one star: just under 10
    w.flow->ShowPanel(w.report);
    w.settle();
    // Half a second is meant to catch the bar on its way to 100; the two assertions below make
    // sure that it did.
    w.world.stepSeconds(0.5f);
    UIParentsReportSlider& bar = *w.panelReport->sliderLetter;
    const int midway = bar.Value();
    // The bar must be above its next target of 9, or moving down from here could not be told from
    // filling up again.
    ASSERT_GT(midway, 9);
    ASSERT_LT(midway, 100);
    w.panelReport->OnNextClick();
    w.world.step();
    EXPECT_LT(bar.Value(), midway) << "on its way down, not back from 0";
    // A bar restarted from 0 would be below 9 after a single step.
    EXPECT_GT(bar.Value(), 9);
    w.world.stepSeconds(2);
    EXPECT_EQ(bar.Value(), 9);
}

namespace {
// The report with its letters page: a tile per letter, one row of mixed-up letters, two to practise.
struct LettersWorld : ReportWorld {
    // The base class has already built the report with its bars and left it inactive, so this adds
    // the second page before anything is shown.
    LettersWorld() {
        panelReport->PageBars = report->createChild("Bars");
        GameObject* letters = report->createChild("Letters");
        panelReport->PageLetters = letters;
        page = letters->AddComponent<UIParentsReportLetters>();
        panelReport->letters = page;
        // The loop variable is a reference, so the new image is stored in the page's own slot.
        for (auto& tile : page->Tiles)
            tile = letters->createChild("Tile")->AddComponent<platform::Image>();
        GameObject* row = letters->createChild("Row");
        // The fields are filled in order: the row object, the two letters and the count.
        page->Confusions.push_back({row, row->createChild("A")->AddComponent<platform::Label>(),
                                    row->createChild("B")->AddComponent<platform::Label>(),
                                    row->createChild("Count")->AddComponent<platform::Label>()});
        for (int i = 0; i < 2; ++i)
            page->Practise.push_back(
                letters->createChild("Stone")->createChild("Text")->AddComponent<platform::Label>());
        panelReport->TextTransfer = report->createChild("Transfer")->AddComponent<platform::Label>();
        panelReport->BarsButton = report->createChild("Bars button")->AddComponent<platform::Button>();
        panelReport->LettersButton = report->createChild("Letters button")->AddComponent<platform::Button>();
    }
    // Records one answer per character of `rw`: 'R' is right and any other character is wrong. The
    // letter in `fed` is what the child gave instead, and it is passed on for wrong answers only.
    // So "WR" with a fed letter stores one mix-up and one right answer.
    void outcomes(int profile, const char* asked, const std::string& rw, const char* fed = "") {
        for (char c : rw)
            LetterTallies::record(world.store(), profile, asked,
                                  {MonsterInputType::Letter, c == 'R', c == 'R' ? "" : fed, 1});
    }
    UIParentsReportLetters* page;
};
} // namespace

TEST(UIParentsReport, TheLettersPageShowsHowSureTheShownChildIsOfEachLetter) {
    LettersWorld w;
    w.outcomes(1, "ب", "RRR");
    w.outcomes(1, "ت", "WR", "ب");
    w.world.useProfile(1);
    w.open();
    EXPECT_TRUE(w.panelReport->PageBars->activeSelf()) << "the bars come first";
    EXPECT_FALSE(w.panelReport->PageLetters->activeSelf());
    EXPECT_FALSE(w.panelReport->BarsButton->interactable) << "the shown page's button is faded";
    w.panelReport->ShowLettersPage(true);
    EXPECT_FALSE(w.panelReport->PageBars->activeSelf());
    EXPECT_TRUE(w.panelReport->BarsButton->interactable);
    EXPECT_FALSE(w.panelReport->LettersButton->interactable);
    const auto& tiles = w.page->Tiles;
    // Tiles follow the alphabet. The second letter was answered right three times and counts as
    // known, the third has one wrong and one right answer and is still being learnt, and the first
    // was never asked.
    EXPECT_EQ(tiles[1]->color, w.page->ColorKnows);
    EXPECT_EQ(tiles[2]->color, w.page->ColorLearning);
    EXPECT_EQ(tiles[0]->color, w.page->ColorNotMet);
    const auto& row = w.page->Confusions[0];
    EXPECT_TRUE(row.row->activeSelf());
    // The three labels are joined to check them in one go: the two letters, the fed one first
    // here, and the single time they were mixed up.
    EXPECT_EQ(row.a->text + row.b->text + row.count->text, "بت1");
    // A letter that is still being learnt comes before those not met yet.
    EXPECT_EQ(w.page->Practise[0]->text, "ت");
    EXPECT_EQ(w.page->Practise[1]->text, "ا") << "then the first letter not met";

    w.panelReport->OnNextClick(); // profile 2 never played
    for (const auto& tile : tiles)
        EXPECT_EQ(tile->color, w.page->ColorNotMet);
    // The row is hidden for a child without mix-ups, so the previous child's letters do not stay
    // on screen.
    EXPECT_FALSE(row.row->activeSelf());
}

TEST(UIParentsReport, TheButtonsExportAndImportAndAskBeforeReplacingProgress) {
    LettersWorld w;
    ScratchDir folder;
    // Export and import both use this folder, so a scratch one keeps the test away from files of
    // other runs.
    w.panelReport->TransferFolder = folder.path();
    w.stars(1, 0, 3);
    w.outcomes(1, "ب", "RRR");
    w.world.useProfile(1);
    w.open();
    w.panelReport->OnExportClick();
    const std::string file = ProfileTransfer::NewestExport(folder.path());
    // The rest of the test needs the file name, and an empty one would make the searches below
    // match any text.
    ASSERT_FALSE(file.empty());
    EXPECT_NE(w.panelReport->TextTransfer->text.find(file), std::string::npos) << "it says where";

    // Over the same child after more play: the popup asks, and only a yes brings the export back.
    w.stars(1, 0, 1);
    w.panelReport->OnImportClick();
    w.settle();
    EXPECT_TRUE(w.confirmation->gameObject()->activeSelf());
    const std::string asked = w.confirmation->question;
    // The question must name the profile and the file. Of the date it checks just the first two
    // digits of the year, so the test does not depend on the day it runs.
    EXPECT_NE(
        asked.find("profile 1 with " + std::filesystem::path(file).filename().string() + ", written on 20"),
        std::string::npos)
        << asked;
    // Until the answer is given, the newer progress must stay as it is.
    EXPECT_EQ(w.world.store().GetInt("U_1_LevelStars_0"), 1);
    w.confirmation->Confirm();
    w.settle();
    EXPECT_TRUE(w.confirmation->question.empty()) << "the next popup, a child's, has no text";
    EXPECT_EQ(w.world.store().GetInt("U_1_LevelStars_0"), 3);
    EXPECT_NE(w.panelReport->TextTransfer->text.find(file), std::string::npos) << "it says which";

    // Into a profile without progress: at once.
    w.panelReport->OnNextClick();
    // There is no settle() and no answer to a popup here: the values must be in the store when the
    // call returns.
    w.panelReport->OnImportClick();
    // The file was written from profile 1 but its contents land under the keys of profile 2, so an
    // import goes to the profile shown and not to the one it came from.
    EXPECT_EQ(w.world.store().GetInt("U_2_LevelStars_0"), 3);
    // The letter tallies travel with the stars: the three right answers recorded for profile 1
    // arrive too.
    EXPECT_EQ(LetterTallies::read(w.world.store(), 2, "ب").right, 3);
}
