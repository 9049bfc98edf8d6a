#pragma once
#include "content/VoiceRecordings.h"
#include "platform/Component.h"
#include "platform/Ref.h"

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform {
class AudioClip;
class AudioSource;
} // namespace platform
class VoiceSequence;

// The game's one audio hub. Music is one looping track on `MusicSource` that fades out before the next
// one fades in; every effect and voice clip plays on a short-lived object of its own, named "Sound: " +
// the clip's name, that goes away when the clip ends. Both obey the stored music and sound switches.
// While a voice clip plays the music sinks to about half, so the monster's request stays clear. A prompt
// or praise that speaks to the child is said in the form the playing child is spoken to (VoiceForms).
class AudioController : public platform::Component {
public:
    using Clip = std::shared_ptr<const platform::AudioClip>;

    static inline platform::Ref<AudioController> Instance;

    // The one source that plays music; set by the scene.
    platform::Ref<platform::AudioSource> MusicSource;
    // The track now on the music source; the scene's value is the start-up track.
    Clip Music;
    // The track to start once the fade-out ends.
    Clip NextMusic;
    // Where a fade-in stops.
    float musicVolume = 0.7f;
    // 1 fading in, -1 fading out, 0 steady.
    int musicFadeDirection = 0;

    // The praise clips under "Sounds/Voice/Feedbacks/Positive/", one picked at random after a good answer.
    static constexpr std::array<const char*, 16> positiveFeedbacks{
        "amazing work", "amazing",     "fantastic answer", "fantastic work", "fantastic1", "fantastic2",
        "fantastic3",   "good answer", "good job",         "good work",      "good1",      "great1",
        "great2",       "great3",      "well done 2",      "well done 3"};

    // How far the music sinks under a voice clip, and how fast it moves there and back (per second).
    static constexpr float kDuckedLevel = 0.5f;
    static constexpr float kDuckSpeed = 4.f;
    // Voice clips are the ones the music makes room for.
    static constexpr const char* kVoiceFolder = "Sounds/Voice/";

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Music.
    void PlayMusic(Clip clip);
    void StopMusic();
    void ChangeMusic(Clip NewMusic, bool RestartMusic, float volume);
    // After a switch was flipped: the music source at 1 or 0, every other source in the scene likewise.
    void UpdateVolume();

    // Plays a clip at once; none for no clip. With `allowDestroy` the sound's object goes when the clip
    // has played; otherwise the caller stops and keeps it. With sound off it plays at volume 0, so it
    // lasts just as long.
    platform::Ref<platform::AudioSource> PlaySound(Clip clip, float volume = 1, float pitch = 1,
                                                   bool allowDestroy = true);
    // The same for the clip at a resource path, in the playing child's form (LoadVoiceClip).
    platform::Ref<platform::AudioSource> PlaySound(const std::string& clipPath, float volume = 1,
                                                   float pitch = 1, bool allowDestroy = true);
    // The clips at these paths said one after another with a short pause between them; none when not
    // one of them can be had. Keep it to stop it, as a new request does.
    platform::Ref<VoiceSequence> PlaySequence(const std::vector<std::string>& clipPaths, float volume = 1,
                                              float pitch = 1);
    // The clip at a resource path, or none after one "Sound is missing" line for that path (a file that
    // does not decode counts as missing). A voice clip the family recorded is their recording.
    Clip LoadAudioClipFrom(const std::string& path);
    // The family's own recordings, which voice clips are looked up in first.
    VoiceRecordings& recordings() { return mRecordings; }
    // The same in the form the playing child is spoken to: a girl hears the girl's form of a clip that
    // speaks to the child. When that form is missing it is named once in the log and the shared
    // (boy's) clip is said instead: a prompt in the other form helps a child more than silence.
    Clip LoadVoiceClip(const std::string& path);
    void LoadAndPlayAudioClip(const std::string& path);
    // Praise of the given kind ("positive"): plays one at random and returns its name, or "" after a
    // log line when there is none.
    std::string PlayFeedback(const std::string& soundType);

    // What the music source is set to before the voices make room, and how far they make it now.
    float musicLevel() const { return mMusicLevel; }
    float duck() const { return mDuck; }
    // How often a clip was started; for tests and diagnostics.
    size_t playCount(const std::string& clipPath) const;

private:
    static bool musicOn();
    static bool soundOn();
    bool voicePlaying();

    // The fade works on this level; the source hears it times `mDuck`.
    float mMusicLevel = 0;
    float mDuck = 1;
    std::vector<platform::Ref<platform::AudioSource>> mVoices;
    // Sequences duck the music in their pauses too, so it does not swell between two syllables.
    std::vector<platform::Ref<VoiceSequence>> mSequences;
    std::map<std::string, size_t> mPlayed;
    // Paths already found missing: the score tick asks every frame, and the log needs each only once.
    std::set<std::string> mMissing;
    VoiceRecordings mRecordings;
};
