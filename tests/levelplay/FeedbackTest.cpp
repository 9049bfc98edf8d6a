#include "levelplay/Feedback.h"

#include "platform/Resources.h"
#include "support/TestTemplates.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {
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
    templates.add("Other/positive_2", [](platform::GameObject& o) { o.tag = "other"; });

    auto* fb = makeFeedback(world);
    EXPECT_EQ(fb->transform.localScale, (platform::Vec3{0, 0, 0}));
    fb->transform.localScale = {1, 1, 1};
    fb->GetComponent<Feedback>()->init("positive_2");
    ASSERT_EQ(fb->childCount(), 1u);
    EXPECT_EQ(fb->child(0)->tag, "Untagged") << "the first template of a name is kept";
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
