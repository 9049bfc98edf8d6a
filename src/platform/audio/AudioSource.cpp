/*
 * Plays one main clip and any number of one-shots on the current audio device, keeping only their
 * voice numbers. Playing and pausing reach the device at once, while changes to volume, pitch and
 * loop wait for sync(), which compares them with the values last sent. updateAll() syncs the
 * sources on the active list, which they join when enabled and leave when disabled.
 */
#include "platform/audio/AudioSource.h"

#include "platform/ActiveList.h"
#include "platform/Math.h"

#include <algorithm>
#include <cmath>

namespace platform {

// A copy plays nothing yet: the voices belong to the original.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o), clip(o.clip), volume(o.volume), pitch(o.pitch), loop(o.loop), playOnAwake(o.playOnAwake),
      music(o.music) {}

void AudioSource::Play() {
    AudioDevice& device = AudioDevice::current();
    // The old voice stops even when no new clip is set, so Play() without a clip silences the main
    // sound.
    if (mVoice) device.stop(mVoice);
    mVoice = 0;
    mPaused = false;
    if (!clip) return;
    mVoice = device.play(clip, {volume, pitch, loop, music});
    mSentVolume = volume;
    mSentPitch = pitch;
    mSentLoop = loop;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot) return;
    AudioDevice::Voice v =
        AudioDevice::current().play(std::move(oneShot), {volume * volumeScale, pitch, false, false});
    // The scale is kept so that later volume changes hold the proportion: a source volume of 0.5
    // and a scale of 0.8 play at 0.4.
    if (v) mOneShots.emplace_back(v, volumeScale);
}

void AudioSource::stopAll() {
    AudioDevice& device = AudioDevice::current();
    if (mVoice) device.stop(mVoice);
    for (auto& [v, scale] : mOneShots)
        device.stop(v);
    mVoice = 0;
    mOneShots.clear();
    mPaused = false;
}

void AudioSource::Stop() {
    stopAll();
}

void AudioSource::Pause() {
    // Pausing affects the main voice only; one-shots play on.
    if (!mVoice || mPaused) return;
    mPaused = true;
    AudioDevice::current().setPaused(mVoice, true);
}

void AudioSource::UnPause() {
    if (!mVoice || !mPaused) return;
    mPaused = false;
    AudioDevice::current().setPaused(mVoice, false);
}

bool AudioSource::isPlaying() const {
    return mVoice && !mPaused && AudioDevice::current().isPlaying(mVoice);
}

float AudioSource::time() const {
    return mVoice ? AudioDevice::current().position(mVoice) : 0.f;
}

void AudioSource::fadeVolume(float target, float seconds) {
    if (seconds <= 0) {
        volume = target;
        mFading = false;
        return;
    }
    mFadeTarget = target;
    // The speed is a rate per second: from 1 to 0.25 over 3 seconds gives 0.25.
    mFadeSpeed = std::fabs(target - volume) / seconds;
    mFading = true;
}

void AudioSource::sync(float seconds) {
    // The fade moves first, so its new volume reaches the device in this same call.
    if (mFading) {
        volume = moveTowards(volume, mFadeTarget, mFadeSpeed * seconds);
        if (volume == mFadeTarget) mFading = false;
    }
    AudioDevice& device = AudioDevice::current();
    // Finished voices are forgotten before any change is sent, so the calls below go only to
    // voices still playing or paused.
    if (mVoice && !device.isPlaying(mVoice)) mVoice = 0;
    std::erase_if(mOneShots, [&](auto& s) { return !device.isPlaying(s.first); });
    bool changed = volume != mSentVolume || pitch != mSentPitch;
    if (mVoice) {
        if (changed) {
            device.setVolume(mVoice, volume);
            device.setPitch(mVoice, pitch);
        }
        if (loop != mSentLoop) device.setLoop(mVoice, loop);
    }
    if (changed)
        for (auto& [v, scale] : mOneShots) {
            device.setVolume(v, volume * scale);
            device.setPitch(v, pitch);
        }
    mSentVolume = volume;
    mSentPitch = pitch;
    mSentLoop = loop;
}

void AudioSource::updateAll(float seconds) {
    ActiveList<AudioSource>::forEach([seconds](AudioSource& s) { s.sync(seconds); });
}

void AudioSource::OnEnable() {
    ActiveList<AudioSource>::add(this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    // Off the list, sync() no longer runs, so a fade in progress stands still until the source is
    // enabled again.
    ActiveList<AudioSource>::remove(this);
    stopAll();
}

void AudioSource::OnDestroy() {
    // Repeating this after OnDisable() has no effect, as stopAll() leaves no voices behind.
    stopAll();
}

} // namespace platform
