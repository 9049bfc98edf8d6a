#include "tracing/TracingWorld.h"

#include "autoplay/TracingChild.h"

#include "platform/Log.h"
#include "platform/Resources.h"
#include "tracing/TR_ShapeBuilder.h"

#include <gtest/gtest.h>
#include <map>

// Every letter of the index, and every joined form of it, loads into a shape whose strokes can each be
// started, filled and followed; a form is spoken as its letter.
TEST(TracingShapes, EveryLetterOfTheAlphabetAndEachOfItsFormsHasAShapeWithWholeStrokes) {
    testing_support::TestWorld world;
    const auto index = TR_ShapeLibrary::Index();
    std::map<std::string, int> forms;
    int letters = 0;
    for (const auto& entry : index) {
        if (!entry.isForm()) ++letters;
        if (entry.isForm()) {
            ++forms[entry.form];
            EXPECT_TRUE(TR_ShapeLibrary::HasShape(entry.of)) << entry.file;
            EXPECT_FALSE(TR_ShapeLibrary::IsForm(entry.of)) << entry.file;
        }
        auto object = TR_ShapeLibrary::ShapeFor(entry.letter);
        ASSERT_TRUE(object) << entry.file;
        auto* shape = object->GetComponent<TR_Shape>();
        ASSERT_TRUE(shape);
        EXPECT_EQ(shape->clip, "Sounds/Voice/Letters/" + (entry.isForm() ? entry.of : entry.letter));
        EXPECT_FALSE(shape->paths.empty()) << entry.file;
        for (const auto& path : shape->paths) {
            ASSERT_TRUE(path);
            EXPECT_TRUE(path->fillImage()) << entry.file;
            EXPECT_TRUE(path->startZone()) << entry.file;
            EXPECT_GE(path->numbers().size(), 2u) << entry.file << ": the start dot and the number";
            EXPECT_TRUE(shape->animator()->hasParameter(shape->handParameter(*path))) << entry.file;
        }
    }
    EXPECT_EQ(letters, 28);
    // Six letters never join the letter after them: they have a final form only.
    EXPECT_EQ(forms, (std::map<std::string, int>{{"final", 28}, {"initial", 22}, {"medial", 22}}));
    EXPECT_EQ(TR_ShapeLibrary::FormsOf("ب"), (std::vector<std::string>{"\uFE91", "\uFE92", "\uFE90"}));
    EXPECT_EQ(TR_ShapeLibrary::FormsOf("د"), (std::vector<std::string>{"\uFEAA"}));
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

// The scripted child traces every shape of the index, letters and joined forms, from its first stroke
// to its win: every stroke can be taken from its start along its line.
TEST(TracingShapes, TheScriptedChildTracesEveryLetterAndForm) {
    for (const auto& entry : TR_ShapeLibrary::Index()) {
        TracingWorld w;
        ASSERT_TRUE(w.load(entry.letter)) << entry.file;
        std::vector<TracingChild::Letter> done;
        TracingChild child(w.world.backend(), [&](const TracingChild::Letter& l) { done.push_back(l); });
        for (int frame = 0; frame < 60 * 60 && done.empty() && !child.stuck(); ++frame) {
            child.step(1.0f / 60, w.manager);
            w.world.step();
        }
        ASSERT_FALSE(child.stuck()) << entry.file;
        ASSERT_EQ(done.size(), 1u) << entry.file;
        EXPECT_EQ(done[0].letter, entry.letter);
        EXPECT_EQ(done[0].strokesDone, done[0].strokes) << entry.file;
        w.world.stepSeconds(1.2f); // the win dialog
        EXPECT_EQ(w.completions, 1) << entry.file;
    }
}
