/*
 * Enabling the object starts one pop-in coroutine for each child that has a delay, then tints the
 * three images in the same call, so a star has its final colour before its wait is over.
 */
#include "screens/UILevelWinStarsDisplay.h"

#include "levelplay/GameplayController.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "widgets/PopScale.h"

#include <utility>
#include <vector>

void UILevelWinStarsDisplay::OnEnable() {
    for (size_t i = 0; i < kDelays.size() && i < gameObject()->childCount(); ++i)
        StartCoroutine(popIn(platform::Ref<platform::GameObject>(gameObject()->child(i)), kDelays[i]));
    auto* game = GameplayController::Instance.get();
    const int stars = game ? game->CurrentLevelStars() : 0;
    platform::Image* images[3] = {StarImage1.get(), StarImage2.get(), StarImage3.get()};
    // With 2 stars earned, indexes 0 and 1 turn white and index 2 turns black at 70% opacity.
    // Without a game the count is 0 and all go dark.
    for (int i = 0; i < 3; ++i)
        if (auto* image = images[i])
            image->color = stars > i ? platform::Color{1, 1, 1, 1} : platform::Color{0, 0, 0, 0.7f};
}

platform::Routine UILevelWinStarsDisplay::popIn(platform::Ref<platform::GameObject> star, float delay) {
    // Zeroed before the wait, or the star would stand at its old size until its delay had passed.
    if (auto* s = star.get()) s->transform.localScale = {0, 0, 0};
    co_await platform::WaitSeconds(delay);
    // Held invisible for a step, then past full size and back.
    std::vector<float> targets{0, 1.5f, 1};
    co_await PopThroughScales(star, std::move(targets), kSpeed);
}
