#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Decoded sound: interleaved 16-bit samples. Loaded by resource path (".ogg", then ".wav") and cached, or
// made from samples in code.
class AudioClip {
public:
    // Reads a sound file into samples; returns false and says why in `error`.
    using Decoder =
        std::function<bool(const std::filesystem::path& file, AudioClip& into, std::string& error)>;

    // The clip at a resource path, or null after one platform log line ("AudioClip: ..."); callers that
    // report missing sounds to the player's log do so themselves.
    static std::shared_ptr<AudioClip> load(std::string_view path);
    // The resource cache calls this once per path.
    static std::shared_ptr<AudioClip> loadAsset(std::string_view path);
    static std::shared_ptr<AudioClip> fromSamples(std::string name, std::vector<int16_t> samples,
                                                  int channels, int sampleRate);
    // The backend that can read files installs its decoder; without one no file can be loaded.
    static void setDecoder(Decoder decoder);
    // Reads only a file's layout and length (channels, rate, frames) into `into`, for streaming.
    static void setProber(Decoder prober);
    // Writes a clip into an OGG Vorbis file; returns false and says why in `error`.
    using Writer =
        std::function<bool(const std::filesystem::path& file, const AudioClip& clip, std::string& error)>;
    static void setWriter(Writer writer);
    static bool write(const std::filesystem::path& file, const AudioClip& clip, std::string& error);
    // A sound file outside the asset folder (a family's recording), named after the resource path it
    // stands for; null with `error` when it does not decode. Not cached.
    static std::shared_ptr<AudioClip> fromFile(const std::filesystem::path& file, std::string_view path,
                                               std::string& error);

    // A long clip (music) that the device reads from its file a little at a time while it plays, so that
    // loading it costs nothing up front. Without a prober it is decoded whole like any clip.
    static std::shared_ptr<AudioClip> loadStream(std::string_view path);

    std::string name; // the last part of the path, as the game names its sound objects
    std::string path;
    int channels = 1;
    int sampleRate = 44100;
    std::vector<int16_t> samples;

    // Set on a streamed clip: the file it is read from and its length; its samples stay empty.
    std::filesystem::path streamFile;
    size_t streamFrames = 0;
    bool streamed() const { return !streamFile.empty(); }

    size_t frames() const {
        if (streamed()) return streamFrames;
        return channels > 0 ? samples.size() / size_t(channels) : 0;
    }
    float length() const { return sampleRate > 0 ? float(frames()) / float(sampleRate) : 0.f; }

    // Whatever the audio device keeps for this clip (its buffer), released with the clip.
    mutable std::shared_ptr<void> deviceData;
};

} // namespace platform
