#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace platform {
class Image;
}

// The pause popup: it draws on top of its siblings, its music and sound buttons take the colour of the
// stored switches, and the back key closes it.
class UIPauseController : public platform::Component {
public:
    platform::Ref<platform::Image> MusicButtonImage;
    platform::Color MusicOnColor = platform::Color::white();
    platform::Color MusicOffColor = platform::Color::rgb255(128, 128, 128);
    platform::Ref<platform::Image> SoundButtonImage;
    platform::Color SoundOnColor = platform::Color::white();
    platform::Color SoundOffColor = platform::Color::rgb255(128, 128, 128);

    void OnEnable() override;
    void Update() override;
    void ChangeMusicButtonColor();
    void ChangeSoundButtonColor();
};
