/*
 * Renders small scenes through the engine into an offscreen picture and judges them by their
 * pixels. The fixture writes sprites into a scratch directory, builds an engine with a camera and
 * a canvas, and hands tests a captured picture after each step. Tests change the scene, call
 * frame(), then either read single pixels or gather matching ones into an Ink and compare boxes,
 * counts and means. Positions are worked out for a 1280 x 800 picture with its centre at (640,
 * 400) and y counting up. The resource root is shared state outside the fixture, so it is saved
 * before a test and put back after it.
 */
#include "support/ScratchDir.h"

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>

using namespace platform;

namespace {

// Offscreen pictures: the whole engine on the SDL software renderer, no display needed.
class Picture : public ::testing::Test {
protected:
    // The root must point at the scratch directory before anything is drawn, since sprites are
    // named relative to it: "square" stands for square.svg there. The old root is kept for
    // TearDown.
    void SetUp() override {
        oldRoot = Resources::root();
        Resources::setRoot(assets.path());
        std::ofstream(assets.file("square.svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
            << R"(<rect width="64" height="64" fill="#00ff00"/></svg>)";
        std::ofstream(assets.file("white.svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
            << R"(<rect width="64" height="64" fill="#ffffff"/></svg>)";
        open(1280, 800);
    }
    // The engine goes first, while the root it was drawing from is still set; only then does the
    // old root return for whatever test runs next.
    void TearDown() override {
        engine.reset();
        Resources::setRoot(oldRoot);
    }
    // Can be called again inside a test for another window size. That replaces the engine, so
    // objects, components and the backend pointer taken before the call must not be used after it;
    // camera and canvas are set anew here.
    void open(int w, int h) {
        engine.reset();
        auto b = std::make_unique<SdlBackend>(SdlBackend::Options{SdlBackend::Mode::Offscreen, w, h});
        // The engine takes ownership of the backend below, so a plain pointer is kept for
        // capture(), savePng() and screenSize(). It is good only as long as that engine lives.
        backend = b.get();
        ASSERT_TRUE(backend->ok());
        engine = std::make_unique<Engine>(std::move(b));
        GameObject* eye = engine->scene().createObject("Main Camera");
        eye->tag = "MainCamera";
        camera = eye->AddComponent<Camera>();
        // White paper is what the ink tests measure against; a test that needs another ground sets
        // its own before its first frame.
        camera->backgroundColor = Color::white();
        canvas = engine->scene().createObject("Canvas");
        canvas->AddComponent<Canvas>();
    }
    // A 400 x 400 picture in the middle of the screen, filling round from the bottom.
    Image* radialFill(const char* sprite) {
        // The sprite's name doubles as the object's name. At 400 x 400 about the centre, the
        // picture covers x 440 to 839 and y 200 to 599, the ranges the fill tests scan.
        GameObject* o = canvas->createChild(sprite);
        o->transform.size = {400, 400};
        auto* image = o->AddComponent<Image>();
        image->sprite = sprite;
        image->type = Image::Type::Filled;
        image->fillMethod = Image::FillMethod::Radial360;
        return image;
    }
    // Changes to the scene show only in a picture taken after them, so a test calls this again
    // after each change. Each call also moves the engine's time on by a sixtieth of a second.
    SdlBackend::Pixels frame() {
        engine->step(1.0f / 60);
        // ALIFBA_TEST_PICTURES=dir keeps every frame as a PNG, to look at when a picture test fails.
        if (const char* dir = std::getenv("ALIFBA_TEST_PICTURES")) {
            auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            // The counter keeps the frames of one test apart, as in
            // RichTextRunsKeepTheirSizeAndColour-1.png, and the test's name keeps tests apart.
            backend->savePng(std::string(dir) + "/" + info->name() + "-" + std::to_string(++frames) + ".png");
        }
        return backend->capture();
    }
    Label* label(const std::string& text, int size) {
        GameObject* o = canvas->createChild("label");
        o->transform.size = {1200, 400};
        auto* l = o->AddComponent<Label>();
        l->text = text;
        l->fontSize = size;
        l->color = Color::black();
        return l;
    }
    // Pixels matching a test, with their bounding box and the mean x.
    struct Ink {
        // The limits start inside out, so the first match sets both ends. With no match minX stays
        // above maxX and the mean is -1, which is why tests assert a count before they compare
        // positions.
        int count = 0, minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
        double sumX = 0;
        double meanX() const { return count ? sumX / count : -1; }
    };
    static Ink ink(const SdlBackend::Pixels& p, const std::function<bool(Color)>& is) {
        Ink k;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                if (is(p.at(x, y))) {
                    ++k.count;
                    k.sumX += x;
                    k.minX = std::min(k.minX, x), k.maxX = std::max(k.maxX, x);
                    k.minY = std::min(k.minY, y), k.maxY = std::max(k.maxY, y);
                }
        return k;
    }
    // The three colour tests are strict on purpose: a half covered edge pixel on white, such as
    // (0.5, 0.5, 0.5) for black or (1, 0.5, 0.5) for red, matches none of them, so soft edges are
    // not taken for another colour.
    static bool dark(Color c) { return std::max({c.r, c.g, c.b}) < 0.4f; }
    static bool red(Color c) { return c.r > 0.6f && c.g < 0.35f && c.b < 0.35f; }
    static bool blue(Color c) { return c.b > 0.6f && c.r < 0.35f && c.g < 0.35f; }
    // Columns inside the ink's width that hold no ink: a joined word has none.
    static int emptyColumns(const SdlBackend::Pixels& p, const Ink& k, const std::function<bool(Color)>& is) {
        int gaps = 0;
        for (int x = k.minX; x <= k.maxX; ++x) {
            bool any = false;
            for (int y = k.minY; y <= k.maxY && !any; ++y)
                any = is(p.at(x, y));
            gaps += !any;
        }
        return gaps;
    }

    // Declared before the engine, so it is destroyed after it.
    ScratchDir assets;
    std::filesystem::path oldRoot;
    std::unique_ptr<Engine> engine;
    SdlBackend* backend = nullptr;
    // Not reset by open(), so the numbering of saved pictures runs on through a test that opens
    // twice.
    int frames = 0;
    Camera* camera = nullptr;
    GameObject* canvas = nullptr;
};

} // namespace

TEST_F(Picture, ShapedArabicIsDrawnJoinedAndRightToLeft) {
    // "قطة" in its joined presentation forms, as the shaper hands it over; the first letter in red.
    Label* word = label("<color=#FF0000>\uFED7</color>\uFEC4\uFE94", 160);
    SdlBackend::Pixels joined = frame();
    // Looser than dark() so that thin joins count. Black ink at coverage a leaves a sum of 3 - 3a
    // and red 3 - 2a, so black counts from just over 0.2 and red from just over 0.3, while dark()
    // needs over 0.6.
    auto anyInk = [](Color c) { return c.r + c.g + c.b < 2.4f; }; // anything visibly not paper
    Ink all = ink(joined, anyInk), first = ink(joined, red), rest = ink(joined, dark);
    ASSERT_GT(first.count, 200) << "the first letter is drawn in its run's colour";
    ASSERT_GT(rest.count, 200);
    EXPECT_GT(first.meanX(), rest.meanX()) << "the first letter read is the rightmost";
    EXPECT_GE(first.maxX, rest.maxX);
    EXPECT_EQ(emptyColumns(joined, all, anyInk), 0) << "the letters join into one stroke";

    // The same letters in their isolated forms stand apart: the check above can tell.
    word->text = "\uFED5\uFEC1\uFE93";
    SdlBackend::Pixels apart = frame();
    Ink loose = ink(apart, dark);
    EXPECT_GT(emptyColumns(apart, loose, dark), 3);
}

TEST_F(Picture, EasternArabicDigitsReadLeftToRightAsANumberDoes) {
    // Ten, its first digit in red: ١ stands left of ٠, as in 10.
    Label* number = label("<color=#FF0000>\u0661</color>\u0660", 160);
    SdlBackend::Pixels coloured = frame();
    Ink one = ink(coloured, red), zero = ink(coloured, dark);
    ASSERT_GT(one.count, 100);
    ASSERT_GT(zero.count, 20);
    // Boxes are compared, not means: the rightmost red column must lie left of the first dark one.
    EXPECT_LT(one.maxX, zero.minX) << "the first digit read is the leftmost";
    // In one colour, shaped as one piece: the one's tall stroke is still on the left of the small zero.
    number->text = "\u0661\u0660";
    SdlBackend::Pixels whole = frame();
    Ink both = ink(whole, dark);
    ASSERT_GT(both.count, 100);
    // Finds the column with the most dark pixels. Only a strictly taller column replaces the last,
    // so among equals the leftmost is kept. No digit is coloured here, so the height of the stroke
    // is what tells the one from the zero.
    int tallest = -1, tallestX = -1;
    for (int x = both.minX; x <= both.maxX; ++x) {
        int column = 0;
        for (int y = both.minY; y <= both.maxY; ++y)
            column += dark(whole.at(x, y));
        if (column > tallest) tallest = column, tallestX = x;
    }
    EXPECT_LT(tallestX, (both.minX + both.maxX) / 2);
}

TEST_F(Picture, RichTextRunsKeepTheirSizeAndColour) {
    // The same letter in both runs makes the ratio of heights the ratio of sizes, 120 / 40 = 3.
    // The tolerance leaves room for rounding to pixels: heights of 84 and 29 instead of 84 and 28
    // already give 2.9.
    label("H<size=120><color=#0000FF>H</color></size>", 40);
    SdlBackend::Pixels p = frame();
    Ink small = ink(p, dark), big = ink(p, blue);
    ASSERT_GT(small.count, 20);
    ASSERT_GT(big.count, 20);
    float ratio = float(big.maxY - big.minY) / float(small.maxY - small.minY);
    EXPECT_NEAR(ratio, 3.0f, 0.35f);
    EXPECT_GT(big.minX, small.maxX) << "Latin runs read left to right";
}

TEST_F(Picture, RadialFillShowsItsShareOfTheRightQuadrant) {
    Image* image = radialFill("square");
    // A quarter of the circle is 90 degrees, so starting at the middle of a side it fills exactly
    // one quadrant.
    image->fillAmount = 0.25f;
    struct Case {
        // As the cases show, 0 starts at the bottom, 1 at the right, 2 at the top and 3 at the
        // left. Origin 2 clockwise runs from the top to the right and fills the upper right;
        // turned the other way it fills the upper left.
        int origin;
        bool clockwise;
        int fullQuadrant; // 0 upper right, 1 upper left, 2 lower left, 3 lower right
    } cases[] = {{2, true, 0}, {2, false, 1}, {0, true, 2}, {1, false, 0}, {3, true, 1}};
    for (auto c : cases) {
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        SdlBackend::Pixels p = frame();
        int counts[4] = {};
        for (int y = 200; y < 600; ++y)
            for (int x = 440; x < 840; ++x) {
                Color px = p.at(x, y);
                if (px.g > 0.8f && px.r < 0.2f) ++counts[x >= 640 ? (y >= 400 ? 0 : 3) : (y >= 400 ? 1 : 2)];
            }
        for (int q = 0; q < 4; ++q) {
            if (q == c.fullQuadrant)
                EXPECT_NEAR(counts[q], 200 * 200, 800) << c.origin << c.clockwise;
            else
                EXPECT_LT(counts[q], 500)
                    << "quadrant " << q << " origin " << c.origin << " cw " << c.clockwise;
        }
    }
}

TEST_F(Picture, ARingFillingRoundShowsEachQuarterOfItsOwnPicture) {
    // Four colours, one to a quarter: a quarter drawn from the wrong part of the picture shows.
    std::ofstream(assets.file("quarters.svg"))
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
        << R"(<rect width="32" height="32" fill="#ff0000"/><rect x="32" width="32" height="32" fill="#00ff00"/>)"
        << R"(<rect y="32" width="32" height="32" fill="#0000ff"/>)"
        << R"(<rect x="32" y="32" width="32" height="32" fill="#ffff00"/></svg>)";
    Image* image = radialFill("quarters");
    image->fillOrigin = 2; // from the top, clockwise
    // Listed in the order the fill reaches them, clockwise from the top. SVG counts y downwards,
    // so the red square at the file's origin is the upper left and comes last.
    const Color colours[4] = {Color::rgb255(0, 255, 0), Color::rgb255(255, 255, 0), Color::rgb255(0, 0, 255),
                              Color::rgb255(255, 0, 0)}; // upper right, lower right, lower left, upper left
    auto same = [](Color a, Color b) {
        return std::fabs(a.r - b.r) < 0.1f && std::fabs(a.g - b.g) < 0.1f && std::fabs(a.b - b.b) < 0.1f;
    };
    struct Case {
        float amount;
        // At 0.6 the fill spans 216 degrees: two full quarters and 36 degrees of the third. That
        // slice is a triangle with sides 200 and 200 x tan 36 = 145, about 14530 of 40000 pixels,
        // or 0.363. At 0.95 the missing 18 degrees are such a triangle in the last quarter.
        float share[4]; // of each quarter, in the order it fills
    } cases[] = {{0.25f, {1, 0, 0, 0}},
                 {0.6f, {1, 1, 0.363f, 0}}, // 36 degrees from a side's middle: tan 36 / 2
                 {0.75f, {1, 1, 1, 0}},
                 {0.95f, {1, 1, 1, 0.8375f}}}; // 18 degrees short: 1 - tan 18 / 2
    // Also off the pixel grid: the quarters copied and the slice drawn beside them meet without a gap.
    for (float off : {0.f, 0.4f})
        for (const Case& c : cases) {
            image->gameObject()->transform.localPosition = {off, off, 0};
            image->fillAmount = c.amount;
            SdlBackend::Pixels p = frame();
            int own[4] = {}, other[4] = {}, gaps[4] = {};
            for (int y = 200; y < 600; ++y)
                for (int x = 440; x < 840; ++x) {
                    // Numbered clockwise to match colours and share, unlike the test above, where
                    // 1 is the upper left and 3 the lower right.
                    const int q = x >= 640 ? (y >= 400 ? 0 : 1) : (y >= 400 ? 3 : 2); // y counts up
                    const Color px = p.at(x, y);
                    if (same(px, colours[q]))
                        ++own[q];
                    else if (!same(px, Color::white()))
                        ++other[q];
                    else if (c.share[q] == 1)
                        ++gaps[q];
                }
            for (int q = 0; q < 4; ++q) {
                const std::string where = "amount " + std::to_string(c.amount) + " off " +
                                          std::to_string(off) + " quarter " + std::to_string(q);
                EXPECT_NEAR(own[q], c.share[q] * 200 * 200, 800) << where;
                EXPECT_LT(other[q], 400) << where;
                EXPECT_LT(gaps[q], 20) << where;
            }
        }
}

TEST_F(Picture, CanvasGroupAlphaFadesWhatIsUnderIt) {
    // On black, the brightness of a pixel is directly the share of white laid over it.
    camera->backgroundColor = Color::black();
    GameObject* group = canvas->createChild("popup");
    group->transform.size = {1280, 800};
    auto* cg = group->AddComponent<CanvasGroup>();
    cg->alpha = 0.5f;
    group->AddComponent<Image>(); // plain white panel
    GameObject* inner = group->createChild("inner");
    // Nested groups multiply: 0.5 x 0.5 = 0.25 for the patch. The panel alone gives 255 x 0.5 =
    // 128, and a quarter of black over that leaves 128 x 0.75 = 96.
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    inner->AddComponent<Image>()->color = Color::rgb255(0, 0, 0); // black patch at 25 %
    SdlBackend::Pixels p = frame();
    EXPECT_NEAR(p.at(100, 100).r * 255, 128, 3);
    // Under the patch: half white, then a quarter of black over it.
    EXPECT_NEAR(p.at(640, 400).r * 255, 96, 4);
}

TEST_F(Picture, WorldSpritesAndCanvasesDrawBySortingOrder) {
    GameObject* ball = engine->scene().createObject("ball");
    auto* sprite = ball->AddComponent<SpriteRenderer>();
    sprite->sprite = "white";
    sprite->color = Color::rgb255(255, 0, 0);
    // Size 5 is half the height of the view, so 10 units span 800 pixels and one unit is 80. The
    // sprite reaches 80 pixels from the centre, and the check at 70 falls just inside its side.
    sprite->size = {2, 2}; // 160 pixels at size 5 on 800
    GameObject* patch = canvas->createChild("patch");
    patch->AddComponent<Image>()->color = Color::rgb255(0, 0, 255);
    canvas->GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_TRUE(red(frame().at(640, 400))) << "a canvas below the world sprite";
    EXPECT_TRUE(red(frame().at(640 + 70, 400))) << "the sprite is two world units wide";
    canvas->GetComponent<Canvas>()->sortingOrder = 0;
    EXPECT_TRUE(blue(frame().at(640, 400))) << "at the same order the canvas is on top";
}

TEST_F(Picture, AMissingSpriteIsLoggedOnceAndPlayGoesOn) {
    // Replaces the engine made in SetUp, so the canvas used below is the new one.
    open(1600, 800); // wider than the canvas: bars left and right
    EXPECT_EQ(backend->screenSize(), Vec2(1280, 800));
    canvas->createChild("ghost")->AddComponent<Image>()->sprite = "Sprites/Nowhere/ghost";
    canvas->createChild("escape")->AddComponent<Image>()->sprite = "../outside";
    // Several frames, because a message written on each draw would show up as a count above one.
    for (int i = 0; i < 3; ++i)
        frame();
    EXPECT_EQ(Log::count("Sprite is missing - 'Sprites/Nowhere/ghost'"), 1u);
    EXPECT_EQ(Log::count("Refused resource path"), 1u);
    EXPECT_TRUE(frame().at(640, 400) == Color::white());
}

TEST_F(Picture, ParticlesDrawWhereTheyAreTurnedAndColoured) {
    GameObject* o = canvas->createChild("sparks");
    o->transform.localPosition = {200, 0};
    auto* ps = o->AddComponent<ParticleSystem>();
    // With no playing at start and no emission, the particle from Emit(1) is the only one. No
    // speed keeps it at its origin, ten seconds of life outlast the frame, and ranges with equal
    // ends leave nothing to chance.
    ps->playOnAwake = false;
    ps->emissionRate = 0;
    ps->startSpeed = {0, 0};
    ps->startLifetime = {10, 10};
    ps->startSize = {100, 100};
    ps->startRotation = {45, 45};
    ps->startColor = {Color::rgb255(255, 0, 0), Color::rgb255(255, 0, 0)};
    ps->Emit(1);
    SdlBackend::Pixels p = frame();
    ASSERT_EQ(ps->particleCount(), 1u);
    EXPECT_TRUE(red(p.at(840, 400)));
    EXPECT_TRUE(red(p.at(840 + 65, 400))) << "a diamond: its corner reaches 70 pixels out";
    // The turned square holds points whose x and y distances add up to at most 70.7. Here they add
    // up to 90, so the point is outside, though 45 is within the 50 of an unturned square.
    EXPECT_FALSE(red(p.at(840 + 45, 400 + 45))) << "where the unturned square's corner would be";
}

TEST_F(Picture, TurnedParticlesKeepTheirSidesAndEachItsOwnColour) {
    // Red on the left, blue on the right: which side ends up where shows the turn.
    std::ofstream(assets.file("halves.svg"))
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
        << R"(<rect width="32" height="64" fill="#ff0000"/><rect x="32" width="32" height="64" fill="#0000ff"/></svg>)";
    // Places are in pixels from the centre under the canvas and in world units under a scene
    // object. The size is left to the caller, who sets it before Emit for the same reason: 60
    // means pixels, 1 means a unit.
    auto system = [&](GameObject* parent, Vec2 at, const std::string& sprite, float degrees, Color c) {
        GameObject* o = parent->createChild("sparks");
        o->transform.localPosition = at;
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->emissionRate = 0;
        ps->startSpeed = {0, 0};
        ps->startLifetime = {10, 10};
        ps->sprite = sprite;
        ps->startRotation = {degrees, degrees};
        ps->startColor = {c, c};
        return ps;
    };
    auto* turned = system(canvas, {200, 0}, "halves", 90, Color::white());
    turned->startSize = {100, 100};
    turned->Emit(1);
    // Two of one picture, one size and one turn, in different colours.
    for (float x : {-300.f, -150.f}) {
        auto* ps = system(canvas, {x, 0}, "white", 30,
                          x < -200 ? Color::rgb255(0, 255, 0, 128) : Color::rgb255(0, 0, 255));
        ps->startSize = {60, 60};
        ps->Emit(1);
    }
    // In the world: 3 units below the centre is 240 pixels at camera size 5 on 800.
    auto* world =
        system(engine->scene().createObject("world"), {0, -3}, "white", 45, Color::rgb255(255, 0, 0));
    world->startSize = {1, 1};
    world->Emit(1);

    // One frame holds all four particles, so the two white ones are drawn together with different
    // tints, and a colour carried over from one to the other would show.
    SdlBackend::Pixels p = frame();
    EXPECT_TRUE(blue(p.at(840, 430))) << "turned a quarter to the left, the right half is on top";
    EXPECT_TRUE(red(p.at(840, 370)));
    EXPECT_TRUE(blue(p.at(840 - 45, 400 + 45)) && red(p.at(840 + 45, 400 - 45))) << "the whole square";
    // The side lies 50 pixels from the centre; 62 is past it but would be inside the 70 pixel
    // reach of a corner had the turn been 45 degrees.
    EXPECT_TRUE(p.at(840 + 45, 400 + 62) == Color::white()) << "nothing past the square's side";
    Color green = p.at(340, 400);
    // Alpha 128 of 255 leaves 127 of the white paper's red, while green is full in both layers and
    // stays at 255.
    EXPECT_NEAR(green.r * 255, 127, 4) << "half green over white";
    EXPECT_NEAR(green.g * 255, 255, 2);
    EXPECT_TRUE(blue(p.at(490, 400))) << "the same texture, its own colour";
    EXPECT_TRUE(red(p.at(640, 160)));
    EXPECT_TRUE(red(p.at(640 + 50, 160))) << "a diamond in the world too: its corner is 57 pixels out";
    // 38 + 38 = 76 is beyond the diamond's reach of 57, yet an unturned square of 80 pixels would
    // cover the point, its sides being 40 away.
    EXPECT_FALSE(red(p.at(640 + 38, 160 + 38)));
}

TEST_F(Picture, AnImageBlendsItsRimAndStillFadesAsAWhole) {
    // Clear corners around an opaque middle: the middle may be copied unblended, the rim not.
    std::ofstream(assets.file("tile.svg"))
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
        << R"(<rect width="64" height="64" rx="20" fill="#ffffff"/></svg>)";
    // Red ground under a blue picture makes any gap or clear pixel stand out, and shows how much
    // comes through when the picture fades.
    camera->backgroundColor = Color::rgb255(255, 0, 0);
    GameObject* o = canvas->createChild("tile");
    o->transform.size = {400, 400};
    auto* image = o->AddComponent<Image>();
    image->sprite = "tile";
    image->color = Color::rgb255(0, 0, 255);
    SdlBackend::Pixels p = frame();
    // The radius of 20 in 64 grows to 125 pixels at this size, so a point two pixels in from both
    // sides is well outside the curve.
    EXPECT_TRUE(red(p.at(442, 202))) << "a clear corner shows what is under it";
    int blueInRow = 0;
    for (int x = 440; x < 840; ++x)
        blueInRow += blue(p.at(x, 400));
    // The row through the middle crosses the left rim, the middle and the right rim. Of its 400
    // pixels two may miss, so a seam at both joins together with soft outer edges would fail.
    EXPECT_GE(blueInRow, 398) << "no seam between the middle and its rim";
    EXPECT_TRUE(blue(p.at(640, 202))) << "the rim is drawn";

    // The same object is drawn again with only its alpha changed. A middle still copied unblended
    // would read 0 red here instead of 127.
    image->color = Color::rgb255(0, 0, 255, 128);
    Color half = frame().at(640, 400);
    EXPECT_NEAR(half.r * 255, 127, 4) << "faded, the middle blends too";
    EXPECT_NEAR(half.b * 255, 128, 4);
}
