#include "services/VoiceSequence.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "services/AudioController.h"

void VoiceSequence::Start() {
    StartCoroutine(say());
}

platform::Routine VoiceSequence::say() {
    for (size_t k = 0; k < clips.size(); ++k) {
        auto* audio = AudioController::Instance.get();
        if (!audio) break;
        mSource = audio->PlaySound(clips[k], volume, pitch, true);
        if (k + 1 == clips.size()) break;
        // A source plays `pitch` times as fast as the clip was recorded.
        const float said = pitch > 0 ? clips[k]->length() / pitch : clips[k]->length();
        co_await platform::WaitSeconds(said + (k == 0 ? kFirstGap : kGap));
    }
    // The last clip plays on by itself; the sequence counts as speaking until it ends.
    while (mSource && mSource->isPlaying())
        co_await platform::WaitSeconds(0.05f);
    mSpeaking = false;
    if (scene()) scene()->Destroy(gameObject());
}

void VoiceSequence::Stop() {
    if (auto* source = mSource.get()) source->Stop();
    mSource.reset();
    mSpeaking = false;
    StopAllCoroutines();
    if (scene()) scene()->Destroy(gameObject());
}

void VoiceSequence::OnDisable() {
    mSpeaking = false;
}
