/*
 * Checks the praise picture first on its own, with test templates, and then as part of a won
 * segment. A Feedback turns a praise name into one of its listed templates, puts that under itself
 * as a child and removes itself two seconds later. The template table is static and outlives a
 * test's world, so both tests reset it before and after use.
 */
#include "levelplay/Feedback.h"

#include "levelplay/LevelPlayWorld.h"
#include "platform/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/TestTemplates.h"
#include "support/TestWorld.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {
// Two of the paths end in positive_2, so a lookup by the last part of the path has a duplicate to
// settle. The list is filled before the object enters the scene.
platform::GameObject* makeFeedback(testing_support::TestWorld& world) {
    auto object = platform::GameObject::create("Feedback");
    auto* f = object->AddComponent<Feedback>();
    f->Feedbacks = {"Test/Feedback/positive_2", "Test/Feedback/positive_5", "Other/positive_2"};
    return world.scene().add(std::move(object));
}
} // namespace

TEST(Feedback, ShowsThePictureOfThePraiseForTwoSeconds) {
    testing_support::TestWorld world;
    Feedback::feedbacks_d.reset();
    testing_support::TestTemplates templates;
    templates.add("Test/Feedback/positive_2", [](auto&) {});
    templates.add("Test/Feedback/positive_5", [](auto&) {});
    // The tag marks the duplicate: a child that is still "Untagged" can't have come from this
    // template.
    templates.add("Other/positive_2", [](platform::GameObject& o) { o.tag = "other"; });

    auto* fb = makeFeedback(world);
    EXPECT_EQ(fb->transform.localScale, (platform::Vec3{0, 0, 0}));
    // The object starts at scale zero, and here the test sets the scale itself. In the next test
    // the game's own path has to bring it to one.
    fb->transform.localScale = {1, 1, 1};
    fb->GetComponent<Feedback>()->init("positive_2");
    ASSERT_EQ(fb->childCount(), 1u);
    EXPECT_EQ(fb->child(0)->tag, "Untagged") << "the first template of a name is kept";
    // 1.9 s and then 0.2 s more put one check on each side of the two seconds.
    world.stepSeconds(1.9f);
    EXPECT_TRUE(world.scene().Find("Feedback"));
    world.stepSeconds(0.2f);
    EXPECT_FALSE(world.scene().Find("Feedback"));

    // A praise without a picture leaves nothing behind.
    makeFeedback(world)->GetComponent<Feedback>()->init("positive_9");
    world.step();
    EXPECT_FALSE(world.scene().Find("Feedback"));
    Feedback::feedbacks_d.reset();
}

TEST(Feedback, AWonSegmentShowsThePictureOfThePraiseItSays) {
    Feedback::feedbacks_d.reset();
    LevelPlayWorld w;
    Level level;
    level.Segments.push_back(LevelPlayWorld::segment({"a"}, {LevelPlayWorld::stone("a", "1")}, 10));
    // With a second segment, winning the first is not yet the end of the level.
    level.Segments.push_back(LevelPlayWorld::segment({"a"}, {}, 10));
    w.setLevel(0, level);
    w.world.step();
    w.game().LoadLevel(0);
    ASSERT_TRUE(w.stepUntil(GameState::SegmentIdle, 3));
    w.world.stepSeconds(1.5f); // shown, flown in and touchable
    w.letterShowing("a")->Select();
    w.game().CollectLettersToMonster(nullptr);
    ASSERT_TRUE(w.stepUntil(GameState::SegmentWinAnimation, 2));
    w.world.stepSeconds(0.6f); // the praise follows the win by half a second

    auto* feedback = w.parts.panel->GetComponentInChildren<Feedback>();
    ASSERT_NE(feedback, nullptr);
    platform::GameObject* shown = feedback->gameObject();
    EXPECT_EQ(shown->parent(), w.parts.panel);
    EXPECT_EQ(shown->transform.localScale, platform::Vec3::one());
    ASSERT_EQ(shown->childCount(), 1u);
    platform::GameObject* picture = shown->child(0);
    // The test doesn't fix which praise is chosen. It takes the name of the picture and looks for
    // a played voice of the same name, so picture and sound must agree.
    const auto& heard = w.world.soundsPlayed();
    EXPECT_TRUE(
        std::any_of(heard.begin(), heard.end(),
                    [&](auto& s) { return s.path == "Sounds/Voice/Feedbacks/Positive/" + picture->name; }))
        << "the picture of the praise that is heard: " << picture->name;
    auto* badge = picture->GetComponent<platform::Image>();
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->sprite.empty());
    auto* word = picture->GetComponentInChildren<platform::Label>();
    ASSERT_NE(word, nullptr);
    EXPECT_FALSE(word->text.empty());

    w.world.stepSeconds(2);
    EXPECT_EQ(w.parts.panel->GetComponentInChildren<Feedback>(), nullptr) << "gone two seconds later";
    Feedback::feedbacks_d.reset();
}
