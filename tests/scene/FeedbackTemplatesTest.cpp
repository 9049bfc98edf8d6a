/*
 * Ties the list of praises the audio can speak to the feedback popup and its pictures, so a praise
 * added to one and forgotten in the other fails here by name.
 */
#include "scene/FeedbackTemplates.h"

#include "levelplay/Feedback.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/AudioController.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

TEST(FeedbackTemplates, EveryPraiseTheChildCanHearHasItsPictureWithItsWord) {
    testing_support::TestWorld world;
    FeedbackTemplates::registerAll();
    platform::GameObject* popup = world.scene().Instantiate(FeedbackTemplates::kPath);
    ASSERT_NE(popup, nullptr);
    const auto& pictures = popup->GetComponent<Feedback>()->Feedbacks;
    for (const char* praise : AudioController::positiveFeedbacks) {
        // A picture's path is the folder followed by the praise itself, so the two must be spelled
        // alike.
        const std::string path = FeedbackTemplates::kPicturesFolder + praise;
        EXPECT_NE(std::find(pictures.begin(), pictures.end(), path), pictures.end()) << praise;
        platform::GameObject* picture = world.scene().Instantiate(path);
        ASSERT_NE(picture, nullptr) << praise;
        auto* badge = picture->GetComponent<platform::Image>();
        ASSERT_NE(badge, nullptr) << praise;
        // The sprite is named without an extension, relative to the resource root, so .svg is
        // added to find its file.
        EXPECT_TRUE(std::filesystem::exists(platform::Resources::root() / (badge->sprite + ".svg")))
            << praise;
        auto* word = picture->GetComponentInChildren<platform::Label>();
        ASSERT_NE(word, nullptr) << praise;
        EXPECT_FALSE(word->text.empty()) << praise;
    }
}
