/*
 * Simulates playback with a clock alone. Starting a sound logs it and adds a voice to a map;
 * update moves each voice's position on and removes the ones that have ended. Being in that map is
 * what counts as playing, so a paused voice still plays, and calls for a voice that has ended do
 * nothing.
 */
#include "platform/backends/headless/HeadlessAudioDevice.h"

#include <cmath>

namespace platform {

AudioDevice::Voice HeadlessAudioDevice::play(std::shared_ptr<const AudioClip> clip, const Params& params) {
    if (!clip) return 0;
    // At 20000 entries the oldest 10000 go at once, so the costly shift of the vector is rare.
    if (mPlayed.size() >= kMaxKeptPlayed)
        mPlayed.erase(mPlayed.begin(), mPlayed.begin() + kMaxKeptPlayed / 2);
    mPlayed.push_back({clip->name, clip->path, params.volume, params.pitch, params.loop, params.music});
    Voice v = nextVoice();
    mVoices[v] = State{std::move(clip), params};
    return v;
}

void HeadlessAudioDevice::stop(Voice voice) {
    mVoices.erase(voice);
}

void HeadlessAudioDevice::setPaused(Voice voice, bool paused) {
    if (auto it = mVoices.find(voice); it != mVoices.end()) it->second.paused = paused;
}
void HeadlessAudioDevice::setVolume(Voice voice, float volume) {
    if (auto it = mVoices.find(voice); it != mVoices.end()) it->second.params.volume = volume;
}
void HeadlessAudioDevice::setPitch(Voice voice, float pitch) {
    if (auto it = mVoices.find(voice); it != mVoices.end()) it->second.params.pitch = pitch;
}
void HeadlessAudioDevice::setLoop(Voice voice, bool loop) {
    if (auto it = mVoices.find(voice); it != mVoices.end()) it->second.params.loop = loop;
}

bool HeadlessAudioDevice::isPlaying(Voice voice) const {
    return mVoices.count(voice) != 0;
}

float HeadlessAudioDevice::position(Voice voice) const {
    auto it = mVoices.find(voice);
    return it == mVoices.end() ? 0.f : float(it->second.position);
}

void HeadlessAudioDevice::setAllPaused(bool paused) {
    mAllPaused = paused;
}

void HeadlessAudioDevice::update(float seconds) {
    if (mAllPaused) return;
    for (auto it = mVoices.begin(); it != mVoices.end();) {
        State& s = it->second;
        const double length = s.clip->length();
        // Position is in seconds of the clip, so pitch 2 uses up a 3-second clip in 1.5 seconds. A
        // negative pitch counts as 0 and holds the voice still.
        if (!s.paused) s.position += double(seconds) * std::max(0.f, s.params.pitch);
        bool ended = s.position >= length;
        if (ended && s.params.loop && length > 0) {
            // Keeps the overshoot, so loops do not drift: 2.1 in a 2-second clip goes on from 0.1.
            // A clip of no length is excluded above and ends even when looped.
            s.position = std::fmod(s.position, length);
            ended = false;
        }
        // Erasing returns the next valid iterator, so the walk can go on.
        it = ended ? mVoices.erase(it) : std::next(it);
    }
}

} // namespace platform
