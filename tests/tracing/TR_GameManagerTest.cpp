/*
 * Plays a child's finger over real letters and checks what the tracing engine does with strokes,
 * fills, sounds, the demonstration hand and the final report. Each test builds its own
 * TracingWorld, loads a letter and takes the finger's route from the guide points in that letter's
 * shape document. A stroke is pressed at its first guide point before the finger slides, since
 * tracing begins only at the start zone. Effects that take time, such as a fill running back or
 * the dialog closing, are checked after stepping the world.
 */
#include "tracing/TracingWorld.h"

#include "platform/Log.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "tracing/TR_ShapeBuilder.h"

#include <gtest/gtest.h>

using platform::Vec2;

namespace {

// Loads the document separately from the shape under test. A failed load is recorded with the
// loader's error and gives an empty line, while a stroke index out of range throws from at().
std::vector<Vec2> guide(const std::string& file, size_t stroke) {
    std::string error;
    auto doc = TR_ShapeLibrary::Load(file, &error);
    EXPECT_TRUE(doc) << error;
    return doc ? doc->paths.at(stroke).guidePoints() : std::vector<Vec2>{};
}

// The point a fraction of the way along a stroke's centre line.
Vec2 along(const std::vector<Vec2>& points, float t) {
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i)
        total += Vec2::distance(points[i - 1], points[i]);
    // What is left to walk, used up piece by piece. With pieces of 100 and 300 and t = 0.5 it
    // starts at 200, the first piece leaves 100, and the point lies a third of the way along the
    // second.
    float want = t * total;
    for (size_t i = 1; i < points.size(); ++i) {
        float piece = Vec2::distance(points[i - 1], points[i]);
        if (want <= piece) return Vec2::lerp(points[i - 1], points[i], want / piece);
        want -= piece;
    }
    // Reached when there is just one point, or when rounding leaves a hair more to walk than the
    // last piece holds.
    return points.back();
}

// Gives 21 points evenly spaced by length, both ends included, however unevenly the guide points
// lie. At slideAlong's default of 8 steps a piece, that makes 160 frames of movement.
std::vector<Vec2> upTo(const std::vector<Vec2>& points, float t) {
    std::vector<Vec2> out;
    for (int k = 0; k <= 20; ++k)
        out.push_back(along(points, t * float(k) / 20));
    return out;
}

const char* const kFirstCorrect = "Sounds/Effects/CorrectLetter";
const char* const kWrong = "Sounds/Effects/CancelDrag";

} // namespace

TEST(TracingEngine, OnlyTheFirstStrokeNotYetTracedTakesTheFinger) {
    TracingWorld w;
    ASSERT_TRUE(w.load("ب"));
    // The dot first: its start zone is dimmed and shut, so nothing starts.
    w.press(w.start(1));
    EXPECT_EQ(w.manager->currentPath(), nullptr);
    w.lift(w.start(1));
    EXPECT_FLOAT_EQ(w.fill(1), 0);

    // The body's start begins tracing it.
    w.press(w.start(0));
    EXPECT_EQ(w.manager->currentPath(), w.path(0));
    EXPECT_EQ(w.path(0)->fillImage()->color, w.manager->currentPencilColor);
}

TEST(TracingEngine, AStrokeCountsAsTracedPastItsThresholdAndThenFillsItself) {
    TracingWorld w;
    ASSERT_TRUE(w.load("ا"));
    const auto line = guide("alef", 0);
    w.press(line.front());
    w.slideAlong(upTo(line, 0.8f));
    EXPECT_FALSE(w.path(0)->completed) << "0.8 of the way is not yet enough";
    EXPECT_NEAR(w.fill(0), 0.8f, 0.03f);
    EXPECT_EQ(w.plays(kFirstCorrect), 0u);

    // Goes on from where the finger already rests, since a jump would not be a trace. Together
    // with the check at 0.8 this pins the threshold between 0.8 and 0.88 of the line.
    w.slide(along(line, 0.8f), along(line, 0.88f), 4);
    EXPECT_TRUE(w.path(0)->completed);
    EXPECT_EQ(w.plays(kFirstCorrect), 1u) << "the first praise clip";
    w.world.stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(w.fill(0), 1) << "the stroke fills to its end by itself";
    EXPECT_TRUE(w.shape->completed) << "alef has one stroke";
}

TEST(TracingEngine, LiftingBeforeTheThresholdRunsTheFillBackAndShowsTheHandAgain) {
    TracingWorld w;
    ASSERT_TRUE(w.load("ا"));
    auto* animator = w.shape->animator();
    const auto line = guide("alef", 0);
    ASSERT_TRUE(animator->GetBool("alef1")) << "the demonstration hand shows the first stroke";

    w.press(line.front());
    EXPECT_FALSE(animator->GetBool("alef1")) << "the hand steps aside while the child traces";
    w.slideAlong(upTo(line, 0.6f));
    // Kept for comparison after the lift: three frames later the fill must lie strictly between
    // zero and this value, which shows that it is on its way back.
    const float reached = w.fill(0);
    ASSERT_GT(reached, 0.5f);
    w.lift(along(line, 0.6f));
    EXPECT_EQ(w.manager->currentPath(), nullptr);
    EXPECT_FALSE(w.path(0)->completed);
    w.world.step(3);
    EXPECT_GT(w.fill(0), 0) << "the fill runs back gradually, not at once";
    EXPECT_LT(w.fill(0), reached);
    w.world.stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(w.fill(0), 0);
    EXPECT_TRUE(animator->GetBool("alef1")) << "a second after the lift the hand shows the stroke again";

    // The stroke can be traced afresh from its start.
    w.press(line.front());
    w.slideAlong(upTo(line, 1));
    EXPECT_TRUE(w.path(0)->completed);
}

TEST(TracingEngine, WanderingOffTheLetterResetsTheStrokeWithASound) {
    TracingWorld w;
    ASSERT_TRUE(w.load("ب"));
    const auto bowl = guide("beh", 0);
    w.press(bowl.front());
    w.slideAlong(upTo(bowl, 0.5f));
    // The whole bowl fills about 1/3 of the circle, so half of it gives about 0.17, and 0.1 leaves
    // room for error.
    ASSERT_GT(w.fill(0), 0.1f) << "half of a third of a turn";
    EXPECT_EQ(w.plays(kWrong), 0u);
    // Straight up, off every collider, with the finger still down.
    w.slide(along(bowl, 0.5f), along(bowl, 0.5f) + Vec2{0, 260}, 6);
    // Several of the six steps land off the letter, yet the sound plays once, because the first
    // reset drops the current path.
    EXPECT_EQ(w.plays(kWrong), 1u);
    EXPECT_EQ(w.manager->currentPath(), nullptr);
    w.world.stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(w.fill(0), 0);
    // Coming back onto the body does not pick the stroke up again: it starts only at its start zone.
    w.slide(along(bowl, 0.5f) + Vec2{0, 260}, along(bowl, 0.7f), 6);
    EXPECT_EQ(w.manager->currentPath(), nullptr);
    EXPECT_FLOAT_EQ(w.fill(0), 0);
}

TEST(TracingEngine, AFinishedLetterShowsTheWinDialogForOneSecondThenReportsOnce) {
    TracingWorld w;
    ASSERT_TRUE(w.load("ب"));
    const auto bowl = guide("beh", 0);
    w.press(bowl.front());
    w.slideAlong(upTo(bowl, 1));
    // The finger has to come up here because the dot lies apart from the bowl and needs a touch of
    // its own.
    w.lift(bowl.back());
    ASSERT_TRUE(w.path(0)->completed);
    EXPECT_FALSE(w.shape->completed);
    EXPECT_FALSE(w.dialogRunning());

    w.world.tap(w.start(1)); // the dot: one touch
    ASSERT_TRUE(w.shape->completed);
    EXPECT_TRUE(w.dialogRunning());
    EXPECT_TRUE(w.shape->animator()->GetBool("Completed"));
    // The checks at 0.9 and 1.1 seconds stand on either side of the one second the dialog stays,
    // so closing too early or too late fails.
    w.world.stepSeconds(0.9f);
    EXPECT_EQ(w.completions, 0) << "the dialog stays a second";
    EXPECT_TRUE(w.dialogRunning());
    w.world.stepSeconds(0.2f);
    EXPECT_EQ(w.completions, 1);
    EXPECT_FALSE(w.dialogRunning());
    EXPECT_FALSE(w.shape->animator()->GetBool("Completed"));
    // Touches on a finished letter change nothing.
    w.world.tap(w.start(0));
    // Longer than the dialog's second, so a second report set off by the tap would have shown up
    // by now.
    w.world.stepSeconds(2);
    EXPECT_EQ(w.completions, 1);
}

TEST(TracingEngine, TheNextStrokeStartsWithoutLiftingWhereThePreviousEnded) {
    TracingWorld w;
    ASSERT_TRUE(w.load("د"));
    const auto first = guide("dal", 0), second = guide("dal", 1);
    w.press(first.front());
    // There is no lift after this slide: the second stroke must be taken up by the finger that
    // finished the first.
    w.slideAlong(upTo(first, 1));
    ASSERT_TRUE(w.path(0)->completed);
    EXPECT_EQ(w.manager->currentPath(), w.path(1)) << "the finger rests on the second stroke's start";
    w.slideAlong(upTo(second, 1));
    EXPECT_TRUE(w.shape->completed);
}

// Letters the child traces with the real strokes of their files, one lift between strokes.
TEST(TracingEngine, EveryStrokeOfSeveralLettersCanBeTracedAlongItsCentreLine) {
    for (const char* file : {"jeem", "seen", "ain", "heh", "yeh", "kaf"}) {
        TracingWorld w;
        std::string error;
        auto doc = TR_ShapeLibrary::Load(file, &error);
        ASSERT_TRUE(doc) << error;
        ASSERT_TRUE(w.load(doc->letter)) << file;
        for (size_t i = 0; i < doc->paths.size(); ++i) {
            const auto line = doc->paths[i].guidePoints();
            w.press(line.front());
            // A dot has a single guide point, so there is nothing to slide along and the press
            // alone must complete it.
            if (line.size() > 1) w.slideAlong(upTo(line, 1), 3);
            w.lift(line.back());
            EXPECT_TRUE(w.path(i)->completed) << file << " stroke " << i + 1;
        }
        EXPECT_TRUE(w.shape->completed) << file;
        // Outlasts the dialog's one second, after which the completion is reported.
        w.world.stepSeconds(1.1f);
        EXPECT_EQ(w.completions, 1) << file;
    }
}
