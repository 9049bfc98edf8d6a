/*
 * Checks the monster's side of a meal: what the bubble draws and says, when the stones show up,
 * how fed stones are judged and scored, and which pose the figure takes. The tests build a segment
 * with request, run it in a MealWorld and step until a game state or a moment is reached. Expected
 * bubble text is put together with the same NeededLettersAnimation helpers that the first test
 * pins to literal strings. Voices are checked through play counts, the list of played sounds and
 * the log.
 */
#include "letters/MealWorld.h"

#include "content/GameplaySettings.h"
#include "content/RTL.h"
#include "content/TextShaper.h"
#include "content/XMLLetters.h"
#include "letters/NeededLettersAnimation.h"
#include "monsters/Monster.h"
#include "platform/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/AudioController.h"
#include "services/Timer.h"

#include <gtest/gtest.h>
#include <set>

using N = NeededLettersAnimation;
using platform::Color;
using K = MonsterInputType;
using LS = LetterController::LetterState;
using MS = MonsterCalloutController::MonsterState;

namespace {
// The first list is what must be fed, the second what the bubble writes out, with an X where the
// asked letter goes. The default stone serves tests that look only at the bubble or the voice.
Segment request(std::vector<std::string> required, std::vector<std::string> all = {},
                std::vector<Stone> stones = {LevelPlayWorld::stone("a", "1")}) {
    Segment s = LevelPlayWorld::segment(std::move(required), std::move(stones));
    s.MonsterAllLetters = std::move(all);
    return s;
}

platform::GameObject* bubblePart(MonsterCalloutController& c, const char* name) {
    return c.gameObject()->FindChild(std::string("Bubble/") + name);
}

// The shipped letter table for one test; afterwards text is shown as written again.
struct ShippedLetters {
    // Keeps the result for the test to check, because a fatal assertion cannot be used in a
    // constructor.
    ShippedLetters() { loaded = XMLLetters::Load(); }
    ~ShippedLetters() {
        RTL::Reset();
        TextShaper::install(nullptr);
    }
    bool loaded = false;
};
} // namespace

// Half of 255 is 127.5, cut down to 127, which gives the 7F in the orange. The bold helper hands
// its text back unchanged.
TEST(NeededLettersAnimation, RichTextPiecesCarrySizeAndColour) {
    EXPECT_EQ(N::StringWithSizeTags("a", 150), "<size=150>a</size>");
    EXPECT_EQ(N::StringWithColorTags("x", {1, 0.5f, 0, 0.2f}), "<color=#FF7F00>x</color>")
        << "alpha is ignored";
    EXPECT_EQ(N::ColorToHexStr(Color::rgb255(0x12, 0xab, 0xfe)), "#12ABFE");
    EXPECT_EQ(N::StringWithBoldTags("b"), "b");
}

// Each case is played in a world of its own, first while the bubble opens and then after three
// seconds, when the text has settled. The number beside a piece is an index into the colours
// array. In the lam-alef case four written entries give three pieces: the lam and the alef put in
// for X share one glyph, which takes the highlight colour.
TEST(MonsterCallout, BubbleShowsEachKindOfRequest) {
    struct Case {
        const char* what;
        K kind;
        Segment segment;
        int size; // of the text once the animation is over
        // Pieces of the settled text: letter and whether it is in the highlight colour.
        std::vector<std::pair<std::string, int>> pieces;
        // Requests given by sound show the picture and hide the text, so they list no pieces.
        bool picture;
    } cases[] = {
        {"letter", K::Letter, request({"a"}), 120, {{"a", 0}}, false},
        {"letter in word",
         K::LetterInWord,
         request({"b"}, {"a", "X", "c"}),
         110,
         {{"a", 1}, {"b", 2}, {"c", 1}},
         false},
        {"word", K::Word, request({"a", "b", "c"}), 110, {{"a", 2}, {"b", 2}, {"c", 2}}, false},
        // Arabic keeps its joins: the word is shaped whole, then its letters are coloured.
        {"letter in an Arabic word keeps its joined form",
         K::LetterInWord,
         request({"ا"}, {"ب", "X", "ب"}),
         110,
         {{"\uFE91", 1}, {"\uFE8E", 2}, {"\u0628", 1}},
         false},
        {"an asked alef after a lam colours the lam-alef ligature",
         K::LetterInWord,
         request({"ا"}, {"س", "ل", "X", "م"}),
         110,
         {{"\uFEB3", 1}, {"\uFEFC", 2}, {"\u0645", 1}},
         false},
        {"Arabic word",
         K::Word,
         request({"ش", "م", "س"}),
         110,
         {{"\uFEB7", 2}, {"\uFEE4", 2}, {"\uFEB2", 2}},
         false},
        // The bubble shows the harakat the level writes for the word; the stones carry none.
        {"vocalised word",
         K::Word,
         request({"ب", "ا", "ب"}, {"بَ", "ا", "بْ"}),
         110,
         {{"\uFE91\u064E", 2}, {"\uFE8E", 2}, {"\u0628\u0652", 2}},
         false},
        {"vocalised word with the asked letter's haraka after its X",
         K::LetterInWord,
         request({"ب"}, {"Xَ", "ا", "بْ"}),
         110,
         {{"\uFE91\u064E", 2}, {"\uFE8E", 1}, {"\u0628\u0652", 1}},
         false},
        {"sound word", K::SoundWord, request({"a", "b"}), 120, {}, true},
        {"sound letter", K::SoundLetter, request({"a"}), 120, {}, true},
    };
    // Declared outside the loop, so the letter table is there for all the cases and is taken down
    // after the last world has gone.
    ShippedLetters table;
    ASSERT_TRUE(table.loaded);
    for (auto& c : cases) {
        MealWorld w;
        w.play(MealWorld::level(c.kind, {c.segment}));
        w.world.step(2);
        auto* callout = w.callout();
        ASSERT_TRUE(callout) << c.what;
        // Two frames after loading, the request is still being presented; play has not started.
        EXPECT_EQ(w.game().State(), GameState::ThoughtBubbleAnimation) << c.what;
        auto* text = callout->text.get();
        EXPECT_EQ(text->fontSize, c.size) << c.what;
        // 1: default word colour, 2: highlight colour, 0: the letter colour.
        const Color colours[] = {callout->FontColorLetter, callout->FontColorWordDefault,
                                 callout->FontColorWordBold};
        int biggest = 0;
        // Three seconds in steps of a sixtieth. The largest size of a run is kept along the way,
        // since the pulse is over by the time the final text is compared.
        for (float t = 0; t < 3; t += 1.0f / 60) {
            w.world.step();
            for (auto& run : text->runs())
                biggest = std::max(biggest, run.size);
        }
        // Size tags go inside colour tags, and the pieces follow one another in reading order with
        // nothing in between.
        std::string expected;
        for (auto& [letter, colour] : c.pieces)
            expected += N::StringWithColorTags(N::StringWithSizeTags(letter, c.size), colours[colour]);
        EXPECT_EQ(text->text, expected) << c.what;
        // At size 120 the peak must be above 144 and at most 150; at 110, above 132 and at most
        // 137, as 137.5 is cut down.
        if (!c.pieces.empty()) {
            EXPECT_GT(biggest, c.size + c.size / 5) << c.what << ": the asked letter pulses";
            EXPECT_LE(biggest, static_cast<int>(c.size * 1.25f)) << c.what;
        }
        EXPECT_EQ(bubblePart(*callout, "Picture")->activeSelf(), c.picture) << c.what;
        EXPECT_EQ(bubblePart(*callout, "Text")->activeSelf(), !c.picture) << c.what;
        EXPECT_TRUE(callout->bubbleImage->enabled()) << c.what;
    }
}

// The pulse's tick can come once play has moved on and the segment it was asked in reads otherwise (a
// random child leaving a level mid-request did this): the letters drawn are those of the request.
TEST(MonsterCallout, TheRequestPulseDrawsTheWordItWasAskedWith) {
    MealWorld w;
    w.play(MealWorld::level(K::LetterInWord, {request({"b"}, {"a", "X", "c", "d", "e"})}));
    w.world.step(2);
    ASSERT_TRUE(w.callout());
    // Waits up to 120 frames for the bubble to write its text, and stops at the first frame that
    // has some.
    for (int i = 0; i < 120 && w.callout()->text->text.empty(); ++i)
        w.world.step();
    ASSERT_NE(w.callout()->text->text.find("e"), std::string::npos) << w.callout()->text->text;
    // This is the segment the game itself is playing, so the change below reaches the running
    // level.
    Segment* segment = w.game().CurrentSegment();
    ASSERT_TRUE(segment);
    segment->MonsterAllLetters = std::vector<std::string>{"X"}; // a buffer of its own, as another segment has
    ASSERT_TRUE(w.callout()->mNeededLettersAnimation);
    // Called by hand, so the redraw comes right after the segment was changed and does not depend
    // on the pulse's own timing.
    w.callout()->mNeededLettersAnimation->SetSize(130); // a tick of the pulse
    const std::string text = w.callout()->text->text;
    EXPECT_NE(text.find("e"), std::string::npos) << text;
}

TEST(MonsterCallout, SpeaksTheRequestOrSaysWhichVoiceIsMissing) {
    struct Case {
        K kind;
        std::vector<std::string> required;
        std::string clip;
        bool shipped;
    } cases[] = {
        {K::Letter, {"\u0628"}, "Sounds/Voice/Letters/\u0628", true},
        {K::SoundWord, {"\u0628", "\u0640\u0627", "\u0628"}, "Sounds/Voice/Words/\u0628\u0627\u0628", true},
        {K::Letter, {"q"}, "Sounds/Voice/Letters/q", false},
        {K::Word, {"q", "\u0640z"}, "Sounds/Voice/Words/qz", false},
    };
    for (auto& c : cases) {
        MealWorld w;
        w.play(MealWorld::level(c.kind, {request(c.required)}));
        // The voice starts between 1.4 and 1.6 seconds after loading: silence is checked first,
        // then a single play.
        w.world.stepSeconds(1.4f);
        EXPECT_EQ(AudioController::Instance->playCount(c.clip), 0u) << c.clip;
        w.world.stepSeconds(0.2f);
        // Exactly one of the two happens: a shipped clip is played and not reported, a missing one
        // is reported and not played.
        EXPECT_EQ(w.world.logged("Sound is missing - '" + c.clip + "'"), !c.shipped) << c.clip;
        EXPECT_EQ(AudioController::Instance->playCount(c.clip), c.shipped ? 1u : 0u) << c.clip;
        EXPECT_TRUE(w.callout()->getCanvasGroup()->interactable) << "the bubble can be tapped from now on";
        // Tapping the bubble says it again.
        w.callout()->onCalloutClicked();
        // The tap adds one play to the first. A missing clip stays at none.
        EXPECT_EQ(AudioController::Instance->playCount(c.clip), c.shipped ? 2u : 0u) << c.clip;
    }
}

TEST(MonsterCallout, ALetterHeardByItsSoundIsSaidByItsNameAndThenItsSoundsAndATapSaysThemAllAgain) {
    MealWorld w;
    w.play(MealWorld::level(K::SoundLetter, {request({"\u0628"})}, 60));
    w.world.step(2);
    ASSERT_TRUE(w.callout());
    const auto monster = w.callout()->monster();
    ASSERT_TRUE(monster);
    // Set before the first voice is due, so that the name and the sounds after it are all expected
    // at this pitch.
    monster->Pitch = 0.85f;
    const std::vector<std::string> expected = {
        "Sounds/Voice/Letters/\u0628", "Sounds/Voice/LetterSounds/\u0628_fatha",
        "Sounds/Voice/LetterSounds/\u0628_damma", "Sounds/Voice/LetterSounds/\u0628_kasra",
        "Sounds/Voice/LetterSounds/\u0628_sukun"};
    // The prefix matches both the Letters and the LetterSounds folders and leaves other sounds
    // out. The order of playing is kept.
    auto voices = [&] {
        std::vector<std::string> said;
        for (const auto& p : w.world.soundsPlayed())
            if (p.path.starts_with("Sounds/Voice/Letter")) {
                said.push_back(p.path);
                EXPECT_FLOAT_EQ(p.pitch, 0.85f) << p.path << ": in the monster's voice";
            }
        return said;
    };
    w.world.stepSeconds(1.6f);
    EXPECT_EQ(voices(), std::vector<std::string>{expected[0]}) << "the name first";
    w.world.stepSeconds(5);
    EXPECT_EQ(voices(), expected) << "then its sounds, one after another";
    // A tap while it is still saying them starts them again from the name, without the rest of the first.
    w.world.clearSounds();
    w.callout()->onCalloutClicked();
    w.world.stepSeconds(1.8f); // the name and the first sound
    w.callout()->onCalloutClicked();
    w.world.stepSeconds(5);
    // The interrupted round leaves its first two clips, and the second tap adds all five again,
    // seven in all. A sound left over from the first round would show up as an extra entry.
    std::vector<std::string> twice(expected.begin(), expected.begin() + 2);
    twice.insert(twice.end(), expected.begin(), expected.end());
    EXPECT_EQ(voices(), twice);
    EXPECT_FALSE(w.world.logged("Sound is missing")) << "every sound of the letter is shipped";
}

TEST(MonsterCallout, LettersShowUpOneAtATimeOncePlayStarts) {
    MealWorld w;
    w.play(MealWorld::level(K::Letter,
                            {request({"a"}, {},
                                     {LevelPlayWorld::stone("a", "1"), LevelPlayWorld::stone("b", "2"),
                                      LevelPlayWorld::stone("c", "3")})}));
    ASSERT_TRUE(w.stepUntil(GameState::SegmentIdle));
    // Counts only stones that have shown up; the list may also hold stones still waiting their
    // turn.
    auto shown = [&] {
        int n = 0;
        for (auto* l : w.letters())
            n += l->IsShownup();
        return n;
    };
    EXPECT_EQ(shown(), 0);
    const float start = platform::Time::time(), delay = w.game().ShowupBetweenLetterDelay;
    for (int expected = 1; expected <= 3; ++expected) {
        // Steps to a moment measured from the start of play, so small overshoots do not add up
        // over the rounds. With a delay of 0.5 s, the counts would be taken at 0.55, 1.05 and 1.55
        // s.
        w.world.stepSeconds(start + delay * expected + 0.05f - platform::Time::time());
        EXPECT_EQ(shown(), expected);
    }
}

// Follows one wrong stone all the way: pressed, flying to the monster, spat out, and the segment
// closed. The figure's EatState goes from 1 while the stone is held to 4 when it is spat out.
TEST(MonsterCallout, AWrongStoneIsSpatOutAndLosesTheSegment) {
    MealWorld w;
    w.play(MealWorld::level(
        K::Letter, {request({"a"}, {}, {LevelPlayWorld::stone("a", "1"), LevelPlayWorld::stone("b", "2")})}));
    ASSERT_TRUE(w.startAndSettle());
    auto* wrong = w.letterShowing("b");
    w.press(wrong);
    EXPECT_EQ(wrong->State(), LS::Selected);
    EXPECT_EQ(w.figure()->GetInteger("EatState"), 1) << "a pressed stone opens the mouth";
    w.releaseOverMonster();
    EXPECT_EQ(w.game().State(), GameState::LetterComingToMonster);
    ASSERT_TRUE(w.stepUntil(GameState::SegmentLoseAnimation, 3));
    EXPECT_EQ(w.callout()->monsterState, MS::Finished);
    EXPECT_EQ(w.figure()->GetInteger("EatState"), 4) << "the spitting pose";
    // Nothing is waiting to be added to the score, and the segment is not marked as won.
    EXPECT_EQ(w.game().levelScoreToFlush(), 0);
    EXPECT_FALSE(w.game().position().SucsessSegments[0]);
    ASSERT_TRUE(w.stepUntil(GameState::EndSegment, 3)) << "the spit's end of meal ends the segment";
    EXPECT_TRUE(w.letters().empty());
}

// The same two stones are picked in both orders. The word is "a" then "b", so only the first order
// wins; the other loses on its first stone.
TEST(MonsterCallout, AWordIsEatenInTheOrderTheStonesWerePicked) {
    for (bool inOrder : {true, false}) {
        MealWorld w;
        w.play(MealWorld::level(
            K::Word,
            {request({"a", "b"}, {}, {LevelPlayWorld::stone("a", "1"), LevelPlayWorld::stone("b", "2")})}));
        ASSERT_TRUE(w.startAndSettle());
        auto* a = w.letterShowing("a");
        auto* b = w.letterShowing("b");
        // The first is pressed by the child; the second joins as a drag across it would add it.
        w.press(inOrder ? a : b);
        w.world.step(3);
        (inOrder ? b : a)->Select();
        w.releaseOverMonster();
        platform::Ref<LetterController> first = inOrder ? a : b;
        // Of the two picked stones one is left in the queue, because the first has already been
        // taken out and sent on its way.
        ASSERT_EQ(w.callout()->mSelectedLettersToCollectQueue.size(), 1u);
        EXPECT_EQ(first->State(), LS::GoingToMonster) << "the first picked flies first";
        if (inOrder) {
            ASSERT_TRUE(w.stepUntil(GameState::SegmentWinAnimation, 4));
            // The index counts the letters eaten in the right order, so it stands at 2 when the
            // word is complete.
            EXPECT_EQ(w.callout()->requiredLetterIndex, 2);
            EXPECT_EQ(w.callout()->monsterState, MS::Finished);
            // Two letters at 100 and the word's success, each with the first level's factor.
            const int secondsLeft = static_cast<int>(w.game().segmentTime - w.game().CountdownCounter());
            EXPECT_EQ(w.game().AddLevelScoreToFlush() + w.game().CurrentLevelScore(),
                      static_cast<int>(101 + 101 + (200 + 10 * secondsLeft) * 1.01f));
        } else {
            ASSERT_TRUE(w.stepUntil(GameState::SegmentLoseAnimation, 4));
            EXPECT_EQ(w.callout()->requiredLetterIndex, 0) << "b does not open the word";
        }
    }
}

// A word shown with its harakat is fed with the plain letters of its stones.
TEST(MonsterCallout, AVocalisedWordIsWonWithPlainStones) {
    // The required letters are plain, as on the stones, and only the bubble's list carries the
    // fatha. The stone must be accepted although it differs from the text on show.
    MealWorld w;
    w.play(MealWorld::level(K::Word,
                            {request({"ب", "ا"}, {"بَ", "ا"},
                                     {LevelPlayWorld::stone("ب", "1"), LevelPlayWorld::stone("ا", "2")})}));
    ASSERT_TRUE(w.startAndSettle());
    auto* first = w.letterShowing("ب");
    auto* second = w.letterShowing("ا");
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(w.callout()->IsGoodLetter(first));
    w.press(first);
    w.world.step(3);
    // Picks the second stone without moving the pointer; the release then feeds both.
    second->Select();
    w.releaseOverMonster();
    EXPECT_TRUE(w.stepUntil(GameState::SegmentWinAnimation, 4));
}

TEST(MonsterCallout, ABubbleWordLosesItsHighlightAsItsLettersAreFed) {
    MealWorld w;
    w.play(
        MealWorld::level(K::Word, {request({"a", "b", "c"}, {},
                                           {LevelPlayWorld::stone("a", "1"), LevelPlayWorld::stone("b", "2"),
                                            LevelPlayWorld::stone("c", "3")})}));
    ASSERT_TRUE(w.startAndSettle());
    // While the request is still pulsing it redraws the text itself, so the feeding starts after
    // that.
    w.world.stepSeconds(2); // the request's own animation is over
    w.press(w.letterShowing("a"));
    w.releaseOverMonster();
    w.world.stepSeconds(1);
    auto* c = w.callout();
    // Builds one settled letter as the bubble writes it; 110 is the text size of a word.
    auto piece = [&](const char* l, Color colour) {
        return N::StringWithColorTags(N::StringWithSizeTags(l, 110), colour);
    };
    // The fed "a" drops to the default word colour, while "b" and "c", still to come, keep the
    // highlight.
    EXPECT_EQ(c->text->text, piece("a", c->FontColorWordDefault) + piece("b", c->FontColorWordBold) +
                                 piece("c", c->FontColorWordBold));
    EXPECT_EQ(w.game().State(), GameState::SegmentIdle) << "the word goes on";
}

// Feeding one of two asked stones already completes the segment, but play goes on for the other.
// The win comes only when the 4 seconds are up.
TEST(MonsterCallout, TimeRunningOutAfterARightLetterWinsWithoutTimePoints) {
    MealWorld w;
    w.play(MealWorld::level(
        K::Letter, {request({"a"}, {}, {LevelPlayWorld::stone("a", "1"), LevelPlayWorld::stone("a", "2")})},
        4));
    ASSERT_TRUE(w.startAndSettle());
    w.press(w.lettersWith("a")[0]);
    w.releaseOverMonster();
    w.world.stepSeconds(1);
    EXPECT_EQ(w.game().State(), GameState::SegmentIdle) << "another asked stone is still out";
    EXPECT_TRUE(w.game().isSegmentComplete);
    ASSERT_TRUE(w.stepUntil(GameState::SegmentWinAnimation, 5));
    w.world.stepSeconds(1);
    // The letter is worth 100 * 1.01 = 101 and the segment another 101, which makes 202.
    EXPECT_EQ(w.game().CurrentLevelScore(), 101 + 101) << "the letter and the segment, no seconds left";
    EXPECT_FALSE(w.game().position().AllowMaxStars);
}

TEST(MonsterCallout, IdlePosesComeAndGoWhileTheMouthIsClosed) {
    MealWorld w;
    // Sixty seconds, so that the time does not run out during the long watch below.
    w.play(MealWorld::level(K::Letter, {request({"a"})}, 60));
    ASSERT_TRUE(w.startAndSettle());
    // A set, because the poses come in no fixed order and for no fixed time; only which values
    // turned up matters.
    std::set<int> idles;
    for (int i = 0; i < 2400; ++i) {
        w.world.step();
        idles.insert(w.figure()->GetInteger("IdleState"));
    }
    EXPECT_EQ(idles, (std::set<int>{0, 1, 2, 3}));
    // Pressing and not releasing keeps the stone held through all 120 frames.
    w.press(w.letterShowing("a"));
    for (int i = 0; i < 120; ++i) {
        w.world.step();
        ASSERT_EQ(w.figure()->GetInteger("EatState"), 1) << "the mouth stays open while a stone is held";
        ASSERT_EQ(w.figure()->GetInteger("IdleState"), 0);
    }
}

// Twelve levels are played in one world, so a command left behind by each of them would pile up in
// the shared timer.
TEST(MonsterCallout, TheRequestPulseLeavesTheTimerWhenItIsOver) {
    MealWorld w;
    auto* timer = Timer::Instance.get();
    ASSERT_TRUE(timer);
    std::vector<size_t> counts; // commands once each level's request has stopped pulsing
    for (int level = 0; level < 12; ++level) {
        w.play(MealWorld::level(K::Word, {request({"a", "b"}, {})}), level);
        ASSERT_TRUE(w.stepUntil(GameState::SegmentIdle)) << level;
        // Lets the request's pulse end before the commands are counted.
        w.world.stepSeconds(2);
        counts.push_back(timer->commandCount());
    }
    // The second level is the baseline, not the first. One leftover per level would put the last
    // count 10 above it.
    EXPECT_EQ(counts.back(), counts[1]) << "one command more for every level played";
    EXPECT_LE(counts.back(), 3u);
}
