#pragma once
#include "platform/Component.h"

#include <memory>
#include <vector>

namespace platform {
class AudioClip;
}

// Names the music that plays while its panel is shown. A panel without music fades the music out. A
// panel with more than one track (level play) plays them in turn, one each time it is shown, so a long
// afternoon does not repeat one tune.
class PanelMusicController : public platform::Component {
public:
    PLATFORM_CLONEABLE(PanelMusicController)
    std::shared_ptr<const platform::AudioClip> music;
    std::vector<std::shared_ptr<const platform::AudioClip>> moreMusic;
    float volume = 0.7f;

    void OnEnable() override;

private:
    size_t mTurn = 0;
};
