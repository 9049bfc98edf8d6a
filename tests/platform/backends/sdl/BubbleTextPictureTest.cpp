#include "letters/MealWorld.h"

#include "content/RTL.h"
#include "content/TextShaper.h"
#include "content/XMLLetters.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

struct Bubble {
    std::string text;
    int fontSize = 0;
    Color asked; // the colour of the asked letter
};

// The thought bubble's text once its animation is over, built by the callout of a real segment.
Bubble bubbleOf(MonsterInputType kind, std::vector<std::string> required, std::vector<std::string> all) {
    MealWorld w;
    Segment segment = LevelPlayWorld::segment(std::move(required), {LevelPlayWorld::stone("ش", "1")});
    segment.MonsterAllLetters = std::move(all);
    w.play(MealWorld::level(kind, {segment}));
    w.world.stepSeconds(3);
    MonsterCalloutController* callout = w.callout();
    if (!callout) return {};
    return {callout->text->text, callout->text->fontSize, callout->FontColorWordBold};
}

// The text drawn by the SDL software renderer on white paper; ALIFBA_TEST_PICTURES=dir keeps it as
// dir/name.png to look at.
struct Drawn {
    SdlBackend::Pixels pixels;
    bool ok = false;
};
Drawn draw(const Bubble& bubble, const std::string& name) {
    Time::reset();
    Input::reset();
    auto backend = std::make_unique<SdlBackend>(SdlBackend::Options{SdlBackend::Mode::Offscreen, 1280, 800});
    SdlBackend* sdl = backend.get();
    if (!sdl->ok()) return {};
    Engine engine(std::move(backend));
    GameObject* eye = engine.scene().createObject("Main Camera");
    eye->tag = "MainCamera";
    eye->AddComponent<Camera>()->backgroundColor = Color::white();
    GameObject* canvas = engine.scene().createObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* o = canvas->createChild("text");
    o->transform.size = {1200, 400};
    auto* label = o->AddComponent<Label>();
    label->text = bubble.text;
    label->fontSize = bubble.fontSize;
    engine.step(1.0f / 60);
    if (const char* dir = std::getenv("ALIFBA_TEST_PICTURES"))
        sdl->savePng(std::string(dir) + "/" + name + ".png");
    return {sdl->capture(), true};
}

bool inked(Color c) {
    return c.r + c.g + c.b < 2.4f; // anything visibly not paper
}

struct Ink {
    int count = 0, minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
};
Ink ink(const SdlBackend::Pixels& p, const std::function<bool(Color)>& is) {
    Ink k;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (is(p.at(x, y))) {
                ++k.count;
                k.minX = std::min(k.minX, x), k.maxX = std::max(k.maxX, x);
                k.minY = std::min(k.minY, y), k.maxY = std::max(k.maxY, y);
            }
    return k;
}

// Columns inside the ink's width that hold no ink: a joined word has none.
int emptyColumns(const SdlBackend::Pixels& p, const Ink& k) {
    int gaps = 0;
    for (int x = k.minX; x <= k.maxX; ++x) {
        bool any = false;
        for (int y = k.minY; y <= k.maxY && !any; ++y)
            any = inked(p.at(x, y));
        gaps += !any;
    }
    return gaps;
}

// Pixels inked in one picture and not in the other.
int inkDifference(const SdlBackend::Pixels& a, const SdlBackend::Pixels& b) {
    int differ = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            differ += inked(a.at(x, y)) != inked(b.at(x, y));
    return differ;
}

} // namespace

// The asked letter of a letter-in-word request is coloured inside the word, yet the word is drawn
// exactly as the joined word of a word request: same strokes, no gaps, only the colour differs.
TEST(BubblePicture, ALetterInsideAWordIsDrawnAsTheJoinedWord) {
    ASSERT_TRUE(XMLLetters::Load());
    const Bubble inWord = bubbleOf(MonsterInputType::LetterInWord, {"م"}, {"ش", "X", "س"});
    const Bubble word = bubbleOf(MonsterInputType::Word, {"ش", "م", "س"}, {});
    RTL::Reset();
    TextShaper::install(nullptr);
    ASSERT_FALSE(inWord.text.empty());
    ASSERT_FALSE(word.text.empty());

    const Drawn coloured = draw(inWord, "bubble-letter-in-word");
    const Drawn joined = draw(word, "bubble-word");
    ASSERT_TRUE(coloured.ok && joined.ok);
    const Ink all = ink(coloured.pixels, inked), whole = ink(joined.pixels, inked);
    ASSERT_GT(whole.count, 1000);
    EXPECT_EQ(emptyColumns(coloured.pixels, all), 0) << "the letters join into one stroke";
    EXPECT_NEAR(all.maxX - all.minX, whole.maxX - whole.minX, 2) << "as wide as the joined word";
    EXPECT_NEAR(all.minX, whole.minX, 2);
    EXPECT_LT(inkDifference(coloured.pixels, joined.pixels), whole.count / 10) << "the same strokes";

    // The asked letter, in its own colour, stands between the other two.
    const Color c = inWord.asked;
    const Ink asked = ink(coloured.pixels, [c](Color p) {
        return std::abs(p.r - c.r) < 0.1f && std::abs(p.g - c.g) < 0.1f && std::abs(p.b - c.b) < 0.1f;
    });
    ASSERT_GT(asked.count, 200);
    EXPECT_GT(asked.minX, all.minX + 10);
    EXPECT_LT(asked.maxX, all.maxX - 10);
}
