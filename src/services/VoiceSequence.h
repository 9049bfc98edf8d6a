#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

#include <memory>
#include <vector>

namespace platform {
class AudioClip;
class AudioSource;
} // namespace platform

// Clips said one after another, with a short pause between them: a letter's name and then its sounds
// (بَ بُ بِ أَبْ). Each clip plays through the audio controller like any other, at the sequence's pitch;
// the object goes once the last clip has been said, or at once when stopped.
class VoiceSequence : public platform::Component {
public:
    // The pause after the first clip (the name), and between the ones after it (the sounds).
    static constexpr float kFirstGap = 0.45f, kGap = 0.3f;

    std::vector<std::shared_ptr<const platform::AudioClip>> clips;
    float volume = 1;
    float pitch = 1;

    void Start() override;
    void OnDisable() override;
    // Cuts the clip being said short and ends the sequence.
    void Stop();
    // Still saying something, or pausing before the next clip.
    bool speaking() const { return mSpeaking; }

private:
    platform::Routine say();
    platform::Ref<platform::AudioSource> mSource;
    bool mSpeaking = true;
};
