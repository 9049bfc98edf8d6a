#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <array>

// The level end popup: the stars the level earned, and the next, retry and map buttons.
class UILevelEndController : public platform::Component {
public:
    // The first, second and third star; a star past the level's stars is hidden.
    std::array<platform::Ref<platform::GameObject>, 3> StarImages;

    void OnEnable() override;
    void NextClick();
    void RetryLevelClick();
    void MapClick();

    int shownStars() const { return mStars; }

private:
    int mStars = 0;
};
