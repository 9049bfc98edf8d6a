#include "tracing/TracingWorld.h"

#include "platform/Log.h"
#include "platform/Resources.h"
#include "tracing/TR_ShapeBuilder.h"

#include <gtest/gtest.h>

// Every letter of the index loads into a shape whose strokes can each be started, filled and followed.
TEST(TracingShapes, EveryLetterOfTheAlphabetHasAShapeWithWholeStrokes) {
    testing_support::TestWorld world;
    const auto index = TR_ShapeLibrary::Index();
    ASSERT_EQ(index.size(), 28u);
    for (const auto& entry : index) {
        auto object = TR_ShapeLibrary::ShapeFor(entry.letter);
        ASSERT_TRUE(object) << entry.file;
        auto* shape = object->GetComponent<TR_Shape>();
        ASSERT_TRUE(shape);
        EXPECT_EQ(shape->clip, "Sounds/Voice/Letters/" + entry.letter);
        EXPECT_FALSE(shape->paths.empty()) << entry.file;
        for (const auto& path : shape->paths) {
            ASSERT_TRUE(path);
            EXPECT_TRUE(path->fillImage()) << entry.file;
            EXPECT_TRUE(path->startZone()) << entry.file;
            EXPECT_GE(path->numbers().size(), 2u) << entry.file << ": the start dot and the number";
            EXPECT_TRUE(shape->animator()->hasParameter(shape->handParameter(*path))) << entry.file;
        }
    }
}

TEST(TracingShapes, ShapesThatCannotBeTracedAreRefusedOrSkippedWithALogLine) {
    testing_support::TestWorld world;
    EXPECT_EQ(TR_ShapeLibrary::ShapeFor("X"), nullptr);
    EXPECT_TRUE(world.logged("Tracing shape for 'X' is missing"));

    std::string error;
    EXPECT_FALSE(TR_ShapeDocument::parse("<TracingShape><Paths>", "broken", &error));
    EXPECT_FALSE(error.empty());

    std::string bytes = *platform::Resources::loadText("Gameplay/Tracing/beh");
    auto doc = TR_ShapeDocument::parse(bytes, "beh", &error);
    ASSERT_TRUE(doc) << error;
    TR_ShapeDocument empty = *doc;
    empty.paths.clear();
    EXPECT_EQ(TR_ShapeBuilder::Build(empty), nullptr);
    EXPECT_TRUE(world.logged("Tracing: shape 'beh' has no stroke that can be traced"));

    // The dot lost its fill and the body its colliders: both are left out, and nothing is left.
    TR_ShapeDocument broken = *doc;
    broken.paths[0].body.clear();
    broken.paths[1].fill.clear();
    EXPECT_EQ(TR_ShapeBuilder::Build(broken), nullptr);
    EXPECT_TRUE(world.logged("Tracing: stroke 'Path1' of 'beh' left out: no body collider"));
    EXPECT_TRUE(world.logged("Tracing: stroke 'Path2' of 'beh' left out: no fill picture"));

    // Only the dot is broken: the body is still there to trace.
    TR_ShapeDocument half = *doc;
    half.paths[1].startRadius = 0;
    auto object = TR_ShapeBuilder::Build(half);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->GetComponent<TR_Shape>()->paths.size(), 1u);
}

// A shape object whose strokes lost their fills in the scene: the engine does not wait for them.
TEST(TracingShapes, AShapeWithNothingLeftToTraceIsReportedDoneAtOnce) {
    TracingWorld w;
    auto object = TR_ShapeLibrary::ShapeFor("ب");
    ASSERT_TRUE(object);
    for (auto& path : object->GetComponent<TR_Shape>()->paths)
        path->gameObject()->FindChild("Fill")->tag = "Untagged";
    ASSERT_TRUE(w.load(std::move(object)));
    EXPECT_TRUE(w.world.logged("Tracing: shape 'beh' has no stroke to trace; skipped"));
    EXPECT_EQ(w.completions, 1);
    EXPECT_FALSE(w.dialogRunning());
}
