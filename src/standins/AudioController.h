#pragma once
// Stand-in for the audio part: records what was played, and gives each sound an object of its own.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "standins/SoundPlayback.h"

#include <string>
#include <vector>

class AudioController : public platform::Component {
public:
    static inline platform::Ref<AudioController> Instance;
    void Awake() override { Instance = this; }

    std::vector<std::string> played;

    platform::Ref<SoundPlayback> PlaySound(const std::string& clip, float volume = 1, float pitch = 1,
                                           bool allowDestroy = true);
    // A random voice of a kind ("positive"); returns its file name.
    std::string PlayRandomVoice(const std::string& kind);
    size_t playCount(const std::string& clip) const;
};
