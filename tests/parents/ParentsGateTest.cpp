/*
 * Checks the question that keeps children out of the parents' area: how a number is written in
 * words, how the gate takes its digits, and how KioskGuard puts the gate in front of quitting.
 * Ask() opens the gate with a callback, Digit() compares one key at a time with the current
 * question, and the callback runs after the last right digit. A wrong digit replaces the question,
 * so the tests fetch question() again before they go on. Window and key events are queued and take
 * effect in the next step.
 */
#include "screens/FlowWorld.h"
#include "support/TestWorld.h"

#include "parents/GateQuestion.h"
#include "parents/KioskGuard.h"
#include "parents/ParentsGate.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/backends/headless/HeadlessBackend.h"

#include <gtest/gtest.h>
#include <random>

namespace {

TEST(GateQuestion, WritesTheNumberOutInEnglishAndInArabic) {
    const struct {
        int number;
        const char* english;
        const char* arabic;
    } cases[] = {
        {100, "one hundred", "مائة"},
        {200, "two hundred", "مئتان"},
        {305, "three hundred and five", "ثلاثمائة وخمسة"},
        {411, "four hundred and eleven", "أربعمائة وأحد عشر"},
        {520, "five hundred and twenty", "خمسمائة وعشرون"},
        {747, "seven hundred and forty-seven", "سبعمائة وسبعة وأربعون"},
        {999, "nine hundred and ninety-nine", "تسعمائة وتسعة وتسعون"},
    };
    // Arabic puts the unit before the ten, so 747 reads as seven hundred, seven and forty, and 200
    // has a dual form of its own.
    for (const auto& c : cases) {
        const GateQuestion q = GateQuestion::of(c.number);
        EXPECT_EQ(q.english, c.english) << c.number;
        EXPECT_EQ(q.arabic, c.arabic) << c.number;
        // Digit 0 is the hundreds, the order in which the keys must be pressed.
        EXPECT_EQ(q.digit(0) * 100 + q.digit(1) * 10 + q.digit(2), c.number);
    }
}

struct GateWorld : testing_support::TestWorld {
    GateWorld() {
        popup = scene().createObject("ParentsGatePopup");
        // The popup is switched off before the gate is added, so the gate starts closed and opens
        // through Ask().
        popup->SetActive(false);
        gate = popup->AddComponent<ParentsGate>();
    }
    platform::GameObject* popup;
    ParentsGate* gate;
};

TEST(ParentsGate, TheRightDigitsPassOnceAndAWrongOneAsksAnotherNumber) {
    GateWorld w;
    int passed = 0;
    w.gate->Ask([&] { ++passed; });
    ASSERT_TRUE(w.gate->open());
    const GateQuestion first = w.gate->question();
    w.gate->Digit(first.digit(0));
    EXPECT_EQ(w.gate->entered(), 1);
    // Adding one modulo ten gives a key that is sure to be wrong, also for 9, which becomes 0.
    w.gate->Digit((first.digit(1) + 1) % 10);
    EXPECT_EQ(w.gate->entered(), 0) << "a wrong digit starts over";
    EXPECT_TRUE(w.gate->open());
    const GateQuestion second = w.gate->question();
    for (int i = 0; i < GateQuestion::kDigits; ++i)
        w.gate->Digit(second.digit(i));
    EXPECT_EQ(passed, 1);
    EXPECT_FALSE(w.gate->open());
    w.gate->Digit(second.digit(0));
    EXPECT_EQ(passed, 1) << "a closed gate takes no keys";
}

TEST(ParentsGate, ClosingOrTheBackKeyLeadsNowhere) {
    GateWorld w;
    int passed = 0;
    w.gate->Ask([&] { ++passed; });
    w.gate->Close();
    EXPECT_FALSE(w.gate->open());
    w.gate->Ask([&] { ++passed; });
    w.back();
    w.step();
    EXPECT_FALSE(w.gate->open());
    // One count covers both ways out, since the two Ask() calls share the counter.
    EXPECT_EQ(passed, 0);
}

// A child who cannot read taps the eleven buttons (ten keys and close) at random, over and over: the
// gate lets through far fewer than one try in a hundred.
TEST(ParentsGate, RandomTappingPassesLessThanOnceInAHundredTries) {
    GateWorld w;
    // Both generators get fixed seeds, so a rerun of the same build repeats the same taps.
    platform::Random::seed(7);
    std::mt19937 child(11);
    std::uniform_int_distribution<int> button(0, 10);
    // Three right keys out of eleven buttons come up once in 11 * 11 * 11 = 1331 tries, about 15
    // times in 20000, far below the limit of 200.
    constexpr int kTries = 20000;
    int passed = 0;
    for (int t = 0; t < kTries; ++t) {
        bool through = false;
        w.gate->Ask([&] { through = true; });
        // One try: taps until the gate passes, closes or asks a new number.
        while (w.gate->open() && !through) {
            const int b = button(child);
            if (b == 10) {
                w.gate->Close();
                break;
            }
            const int before = w.gate->entered();
            w.gate->Digit(b);
            // A right digit raises the count, and a wrong one sets it to 0. The comparison
            // includes equality because a wrong first digit leaves the count at 0, which is a new
            // number as well.
            if (w.gate->entered() <= before && w.gate->open() && !through) break; // a new number
        }
        passed += through;
        // A try that ended on a new number leaves the gate open, so it is closed before the next
        // Ask().
        if (w.gate->open()) w.gate->Close();
    }
    EXPECT_LT(passed, kTries / 100);
}

// A classroom's game: closing the window opens the gate instead, closing the gate plays on, and only
// the right digits end the game.
TEST(KioskGuard, ClosingTheWindowAsksTheGateAndOnlyPassingItQuits) {
    FlowWorld w;
    platform::GameObject* popup = w.panel("ParentsGatePopup");
    popup->SetActive(false);
    auto* gate = popup->AddComponent<ParentsGate>();
    // The guard is given no reference to the gate; the popup is made known to the flow alone.
    w.flow->ParentsGatePopup = popup;
    w.world.scene().createObject("KioskGuard")->AddComponent<KioskGuard>();
    const auto closeWindow = [&] {
        w.world.backend().queue({platform::InputEvent::Type::Quit});
        w.world.step();
    };

    closeWindow();
    EXPECT_FALSE(platform::Input::quitRequested());
    ASSERT_TRUE(gate->open());
    gate->Close();
    // The extra step shows that the held-back quit is not delivered late, once the gate is gone.
    w.world.step();
    EXPECT_FALSE(platform::Input::quitRequested()) << "closing the gate plays on";

    closeWindow();
    ASSERT_TRUE(gate->open());
    // The question is read after this opening, as the number from the first one need not be the
    // same.
    const GateQuestion q = gate->question();
    for (int i = 0; i < GateQuestion::kDigits; ++i)
        gate->Digit(q.digit(i));
    // No step is taken in between: the last right digit requests the quit itself.
    EXPECT_TRUE(platform::Input::quitRequested());
}

// Without the guard, closing the window ends the game at once, as it always did.
TEST(KioskGuard, WithoutItClosingTheWindowQuits) {
    // This world has a gate but no guard, so the quit must pass without opening it.
    GateWorld w;
    w.backend().queue({platform::InputEvent::Type::Quit});
    w.step();
    EXPECT_TRUE(platform::Input::quitRequested());
    EXPECT_FALSE(w.gate->open());
}

} // namespace
