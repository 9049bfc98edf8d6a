/*
 * Plays music, effects and voices, and mixes the music level every frame. `ChangeMusic` and
 * `PlayMusic` mostly set the track and a fade direction; `Update` carries the fade out and
 * multiplies it by the duck level. Sounds asked for by path go through `LoadVoiceClip` and
 * `LoadAudioClipFrom` before they are played. `PlaySound` and `PlaySequence` note what speaks, and
 * `voicePlaying` reads those lists to decide whether the music sinks.
 */
#include "services/AudioController.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "progress/UserInfo.h"
#include "services/DestroyAfter.h"
#include "services/VoiceSequence.h"

#include <algorithm>

void AudioController::Awake() {
    Instance = this;
}

void AudioController::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

// Without a `UserInfo` there is no stored switch, and music counts as on; `soundOn` does the same.
bool AudioController::musicOn() {
    auto* info = UserInfo::Instance.get();
    return !info || info->IsMusicEnable();
}

bool AudioController::soundOn() {
    auto* info = UserInfo::Instance.get();
    return !info || info->IsSoundEnable();
}

void AudioController::Update() {
    const float dt = platform::Time::deltaTime();
    if (!musicOn()) {
        // The fade direction is kept, so a track change caught halfway is completed on the first
        // frame after music is on again.
        mMusicLevel = 0;
    } else if (musicFadeDirection == -1) {
        // Fading out from 0.7 takes 0.7 × 1.5 = 1.05 s; fading in to 0.7 at 0.5 per second takes
        // 1.4 s.
        if (mMusicLevel > 0) mMusicLevel -= dt / 1.5f;
        if (mMusicLevel <= 0) {
            mMusicLevel = 0;
            // Also ends this branch: it sets the direction to 1, or to 0 for no clip. Otherwise
            // the track would start anew every frame.
            PlayMusic(NextMusic);
        }
    } else if (musicFadeDirection == 1) {
        if (mMusicLevel < musicVolume) mMusicLevel = std::min(musicVolume, mMusicLevel + 0.5f * dt);
        if (mMusicLevel >= musicVolume) musicFadeDirection = 0;
    }
    // Moves at a fixed rate, so going from 1 to 0.5 at 4 per second takes 0.125 s instead of a
    // sudden jump.
    mDuck = platform::moveTowards(mDuck, voicePlaying() ? kDuckedLevel : 1.f, kDuckSpeed * dt);
    if (auto* source = MusicSource.get()) source->volume = mMusicLevel * mDuck;
}

// Drops finished and destroyed entries before answering, which also keeps both lists from growing.
bool AudioController::voicePlaying() {
    std::erase_if(mVoices, [](const auto& v) { return !v || !v->isPlaying(); });
    std::erase_if(mSequences, [](const auto& s) { return !s || !s->speaking(); });
    return !mVoices.empty() || !mSequences.empty();
}

// No clip means pause. `Music` keeps its track then, so `ChangeMusic` with that same track can
// resume it.
void AudioController::PlayMusic(Clip clip) {
    auto* source = MusicSource.get();
    if (!clip) {
        musicFadeDirection = 0;
        if (source) source->Pause();
        return;
    }
    Music = clip;
    musicFadeDirection = 1;
    if (!source) return;
    source->Stop();
    source->clip = std::move(clip);
    source->loop = true;
    source->music = true;
    source->Play();
}

void AudioController::StopMusic() {
    if (auto* source = MusicSource.get()) source->Stop();
}

void AudioController::ChangeMusic(Clip NewMusic, bool RestartMusic, float volume) {
    musicVolume = volume;
    auto* source = MusicSource.get();
    // `Music` still names the old track during a fade-out, so asking for it again lands here and
    // turns the fade back up.
    if (NewMusic == Music) {
        if (!RestartMusic) {
            if (source) source->UnPause();
            musicFadeDirection = 1;
        } else {
            mMusicLevel = musicVolume;
            PlayMusic(Music);
        }
    } else if (musicOn()) {
        // The old track plays on until `Update` has faded it to 0 and starts this one.
        NextMusic = std::move(NewMusic);
        musicFadeDirection = -1;
    } else {
        // With music off there is nothing to hear fading, so the track is swapped at once.
        mMusicLevel = musicVolume;
        PlayMusic(std::move(NewMusic));
    }
}

void AudioController::UpdateVolume() {
    // Stored as well as applied, since `Update` would otherwise write the old level back on the
    // next frame.
    mMusicLevel = musicOn() ? 1.f : 0.f;
    if (auto* music = MusicSource.get()) music->volume = mMusicLevel * mDuck;
    const float sound = soundOn() ? 1.f : 0.f;
    for (auto* source : scene()->FindObjectsOfType<platform::AudioSource>(true))
        if (source != MusicSource.get()) source->volume = sound;
}

AudioController::Clip AudioController::LoadAudioClipFrom(const std::string& path) {
    if (path.empty()) return {};
    if (path.starts_with(kVoiceFolder))
        if (auto own = mRecordings.clip(path)) return own;
    // Checked after the recordings, so a path once noted as missing still finds a recording made
    // later.
    if (mMissing.count(path)) return {};
    if (auto clip = platform::AudioClip::load(path)) return clip;
    mMissing.insert(path);
    platform::Log::warning("Sound is missing - '" + path + "'");
    return {};
}

// Falls through to the shared clip in every case where the girl's form does not apply or cannot be
// loaded.
AudioController::Clip AudioController::LoadVoiceClip(const std::string& path) {
    // Effects are asked for every frame; only a clip that speaks to the child asks whose turn it is.
    if (const std::string girls = VoiceForms::girlsForm(path); !girls.empty())
        if (auto* info = UserInfo::Instance.get(); info && info->GetSpokenForm() == SpokenForm::Girl)
            if (auto clip = LoadAudioClipFrom(girls)) return clip;
    return LoadAudioClipFrom(path);
}

void AudioController::LoadAndPlayAudioClip(const std::string& path) {
    if (auto clip = LoadVoiceClip(path)) PlaySound(clip);
}

platform::Ref<platform::AudioSource> AudioController::PlaySound(const std::string& clipPath, float volume,
                                                                float pitch, bool allowDestroy) {
    return PlaySound(LoadVoiceClip(clipPath), volume, pitch, allowDestroy);
}

// Paths without a clip are skipped and the rest are still said. The sequence is noted as speech
// whatever folder its clips come from.
platform::Ref<VoiceSequence> AudioController::PlaySequence(const std::vector<std::string>& clipPaths,
                                                           float volume, float pitch) {
    std::vector<Clip> clips;
    for (const auto& path : clipPaths)
        if (auto clip = LoadVoiceClip(path)) clips.push_back(std::move(clip));
    // Must come before the holder is named, as `front()` needs at least one clip.
    if (clips.empty()) return {};
    auto* holder = scene()->createObject("Sounds: " + clips.front()->name, gameObject());
    auto* sequence = holder->AddComponent<VoiceSequence>();
    sequence->clips = std::move(clips);
    sequence->volume = volume;
    sequence->pitch = pitch;
    mSequences.emplace_back(sequence);
    return sequence;
}

// The object's lifetime is the clip's length divided by the pitch: 2 s at pitch 0.5 lasts 4 s. A
// pitch of 0 or less counts as 1 there, which avoids a division by zero or a negative delay.
platform::Ref<platform::AudioSource> AudioController::PlaySound(Clip clip, float volume, float pitch,
                                                                bool allowDestroy) {
    if (!clip) return {};
    // Counted under the clip's own path and before the sound switch is looked at, so silent plays
    // count too.
    ++mPlayed[clip->path];
    auto* holder = scene()->createObject("Sound: " + clip->name, gameObject());
    auto* source = holder->AddComponent<platform::AudioSource>();
    source->clip = clip;
    source->volume = soundOn() ? volume : 0.f;
    source->pitch = pitch;
    source->Play();
    // At a pitch below 1 the clip lasts longer than it was recorded; its object waits for its end.
    if (allowDestroy)
        holder->AddComponent<DestroyAfter>()->After = clip->length() / (pitch > 0 ? pitch : 1.f);
    // Effects outside the voice folder are not noted and leave the music level alone.
    if (clip->path.starts_with(kVoiceFolder)) mVoices.emplace_back(source);
    return source;
}

// Only "positive" leads to a path; any other kind logs the warning and returns an empty name.
std::string AudioController::PlayFeedback(const std::string& soundType) {
    std::string name, path;
    if (soundType == "positive") {
        name =
            positiveFeedbacks[static_cast<size_t>(platform::Random::Range(0, int(positiveFeedbacks.size())))];
        path = "Sounds/Voice/Feedbacks/Positive/" + name;
    }
    if (!path.empty() && PlaySound(path)) return name;
    platform::Log::warning("Sound Clip: '" + path + "' is missing");
    return "";
}

// Looks up without `operator[]`, so asking about a clip that never played adds no entry.
size_t AudioController::playCount(const std::string& clipPath) const {
    auto it = mPlayed.find(clipPath);
    return it == mPlayed.end() ? 0 : it->second;
}
