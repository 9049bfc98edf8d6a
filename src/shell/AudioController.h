#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

#include <array>
#include <map>
#include <set>
#include <string>

namespace platform {
class AudioSource;
}

// The game's one audio hub for short sounds: every effect and voice clip plays on a short-lived object
// of its own, named "Sound: " + the clip's name, that goes away when the clip ends.
class AudioController : public platform::Component {
public:
    static inline platform::Ref<AudioController> Instance;
    void Awake() override { Instance = this; }
    void OnDestroy() override;

    // The praise clips under "Sounds/Voice/Feedbacks/Positive/", one picked at random after a good answer.
    static constexpr std::array<const char*, 16> positiveFeedbacks{
        "amazing work", "amazing",     "fantastic answer", "fantastic work", "fantastic1", "fantastic2",
        "fantastic3",   "good answer", "good job",         "good work",      "good1",      "great1",
        "great2",       "great3",      "well done 2",      "well done 3"};

    // Plays the clip at a resource path at once; none when there is no such clip. With `allowDestroy`
    // the sound's object goes when the clip has played; otherwise the caller stops and keeps it.
    platform::Ref<platform::AudioSource> PlaySound(const std::string& clipPath, float volume = 1,
                                                   float pitch = 1, bool allowDestroy = true);
    // Praise of the given kind ("positive"): plays one at random and returns its name, or "" after a
    // log line when there is none.
    std::string PlayFeedback(const std::string& soundType);

    // How often a clip was started; for tests and diagnostics.
    size_t playCount(const std::string& clipPath) const;

private:
    std::map<std::string, size_t> mPlayed;
    // Clips already found missing: the score tick asks every frame, and the log needs it only once.
    std::set<std::string> mMissing;
};
