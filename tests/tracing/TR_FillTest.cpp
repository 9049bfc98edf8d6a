#include "tracing/TracingWorld.h"

#include "tracing/TR_ShapeBuilder.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::Vec2;

namespace {

// A square body round the origin that takes the finger anywhere the tests move it.
const char* const kEverywhere = "-400,-400 400,-400 400,400 -400,400";

TR_StrokeDocument stroke(std::string method, Vec2 start) {
    TR_StrokeDocument s;
    s.name = "Path1";
    s.fillMethod = std::move(method);
    s.fill = "Sprites/Tracing/none";
    s.fillWidth = s.fillHeight = 300;
    s.startX = start.x;
    s.startY = start.y;
    s.startRadius = 30;
    s.number = "Sprites/Tracing/number_1";
    s.body = {kEverywhere};
    return s;
}

TR_ShapeDocument shapeOf(std::vector<TR_StrokeDocument> strokes) {
    TR_ShapeDocument doc;
    doc.name = "test";
    doc.width = doc.height = 560;
    for (size_t i = 0; i < strokes.size(); ++i)
        strokes[i].name = "Path" + std::to_string(i + 1);
    doc.paths = std::move(strokes);
    return doc;
}

// A clockwise ring of radius 150 round the origin that starts at the bottom.
constexpr float kR = 150;
TR_StrokeDocument ring() {
    TR_StrokeDocument s = stroke("Radial", {0, -kR});
    s.fillKind = "Radial360";
    s.fillOrigin = 0;
    s.fillClockwise = true;
    return s;
}
// The ring's point `degrees` clockwise from the bottom.
Vec2 onRing(float degrees) {
    const float a = (-90 - degrees) * platform::kDeg2Rad;
    return {kR * std::cos(a), kR * std::sin(a)};
}

} // namespace

TEST(TracingFill, ARadialStrokeFillsOnlyAQuarterTurnAtATime) {
    {
        TracingWorld w;
        ASSERT_TRUE(w.load(TR_ShapeBuilder::Build(shapeOf({ring()}))));
        w.press(onRing(0));
        ASSERT_EQ(w.manager->currentPath(), w.path(0));
        for (float a = 5; a <= 60; a += 5) {
            w.world.move(onRing(a));
            w.world.step();
        }
        ASSERT_NEAR(w.fill(0), 60.f / 360, 0.01f);
        w.world.move(onRing(200));
        w.world.step();
        EXPECT_FLOAT_EQ(w.fill(0), 0) << "a jump across the circle empties the fill";
        EXPECT_FALSE(w.path(0)->completed);
    }
    {
        TracingWorld w;
        ASSERT_TRUE(w.load(TR_ShapeBuilder::Build(shapeOf({ring()}))));
        w.press(onRing(0));
        for (float a = 5; a <= 100; a += 5) {
            w.world.move(onRing(a));
            w.world.step();
        }
        EXPECT_NEAR(w.fill(0), 100.f / 360, 0.01f);
        EXPECT_FLOAT_EQ(w.manager->currentTargetQuarter(), 270);
        for (float a = 95; a >= 30; a -= 5) {
            w.world.move(onRing(a));
            w.world.step();
        }
        EXPECT_FLOAT_EQ(w.manager->currentTargetQuarter(), 90) << "back below 45 degrees the limit narrows";
        for (float a = 35; a <= 320; a += 5) {
            w.world.move(onRing(a));
            w.world.step();
        }
        EXPECT_TRUE(w.path(0)->completed) << "steadily round the circle fills it";
    }
}

// Where the fill stands for a finger at a point, on a vertical or horizontal stroke of length 300
// through the origin (start at its first end, or the other one when flipped).
TEST(TracingFill, ALinearStrokeFillsAlongItsAxisFromItsStart) {
    struct Case {
        const char* type;
        bool flip;
        Vec2 start, at;
        float fill;
    } cases[] = {
        {"Vertical", false, {0, 150}, {0, 60}, 0.3f},     // top to bottom
        {"Vertical", false, {0, 150}, {80, 30}, 0.4f},    // beside the stroke: the box clamp keeps y
        {"Vertical", true, {0, -150}, {0, -60}, 0.3f},    // flipped: from the bottom up
        {"Horizontal", false, {150, 0}, {60, 0}, 0.3f},   // right to left
        {"Horizontal", true, {-150, 0}, {-60, 40}, 0.3f}, // flipped: left to right
    };
    for (const Case& c : cases) {
        TracingWorld w;
        TR_StrokeDocument s = stroke("Linear", c.start);
        s.type = c.type;
        s.flip = c.flip;
        (std::string(c.type) == "Vertical" ? s.height : s.width) = 300;
        (std::string(c.type) == "Vertical" ? s.width : s.height) = 40;
        ASSERT_TRUE(w.load(TR_ShapeBuilder::Build(shapeOf({s}))));
        w.press(c.start);
        w.slide(c.start, c.at, 6);
        EXPECT_NEAR(w.fill(0), c.fill, 0.01f) << c.type << (c.flip ? " flipped" : "");
    }
    // A finger far beyond the end gives a full stroke and no more.
    TracingWorld w;
    TR_StrokeDocument s = stroke("Linear", {0, 150});
    s.width = 40;
    s.height = 300;
    s.completeOffset = 2; // never counts as traced, so the raw amount shows
    ASSERT_TRUE(w.load(TR_ShapeBuilder::Build(shapeOf({s}))));
    w.press({0, 150});
    w.slide({0, 150}, {0, -390}, 10);
    EXPECT_FLOAT_EQ(w.manager->currentFillAmount(), 1);
}

TEST(TracingFill, DotsCompleteOnTheirFirstTouchAndThePraiseClipsGoRoundInTurn) {
    TracingWorld w;
    std::vector<TR_StrokeDocument> dots;
    for (int i = 0; i < 5; ++i) {
        TR_StrokeDocument d = stroke("Point", {-200.f + 100.f * float(i), 0});
        d.body = {};
        const float x = d.startX;
        d.body.push_back(std::to_string(x - 30) + ",-30 " + std::to_string(x + 30) + ",-30 " +
                         std::to_string(x + 30) + ",30 " + std::to_string(x - 30) + ",30");
        dots.push_back(d);
    }
    ASSERT_TRUE(w.load(TR_ShapeBuilder::Build(shapeOf(dots))));
    w.manager->correctSFX = {"Sounds/Effects/CorrectAnswer1", "Sounds/Effects/CorrectAnswer2",
                             "Sounds/Effects/CorrectLetter"};
    w.world.audio().clearPlayed();
    for (int i = 0; i < 5; ++i) {
        w.press(w.start(size_t(i)));
        EXPECT_TRUE(w.path(size_t(i))->completed) << "dot " << i + 1 << " on the frame it is touched";
        w.lift(w.start(size_t(i)));
    }
    std::vector<std::string> heard;
    for (const auto& p : w.world.soundsPlayed())
        if (p.path.find("Correct") != std::string::npos)
            heard.push_back(p.path.substr(p.path.rfind('/') + 1));
    EXPECT_EQ(heard, (std::vector<std::string>{"CorrectAnswer1", "CorrectAnswer2", "CorrectLetter",
                                               "CorrectAnswer1", "CorrectAnswer1"}));
}
