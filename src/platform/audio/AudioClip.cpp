/*
 * Turns sound files and raw samples into AudioClip objects. File formats are left to a decoder, a
 * prober and a writer installed from outside and shared by the whole process. Cached loads go
 * through Resources, which calls back into loadAsset of the requested type; StreamedClip is a
 * separate type so that streamed clips get their own cache entries. fromFile and fromSamples
 * bypass that cache.
 */
#include "platform/audio/AudioClip.h"

#include "platform/Log.h"
#include "platform/Resources.h"

namespace platform {

namespace {
// A function-local static exists from its first use, so a decoder can be installed at any point of
// start-up. Until then it is empty and tests false.
AudioClip::Decoder& decoder() {
    static AudioClip::Decoder d;
    return d;
}
AudioClip::Decoder& prober() {
    static AudioClip::Decoder d;
    return d;
}
AudioClip::Writer& writer() {
    static AudioClip::Writer w;
    return w;
}

// The name is what follows the last slash: "music/theme" gives "theme", and a path without a slash
// is used whole.
void nameAfter(AudioClip& clip, std::string_view path) {
    clip.path = std::string(path);
    size_t slash = clip.path.rfind('/');
    clip.name = slash == std::string::npos ? clip.path : clip.path.substr(slash + 1);
}

// Streamed clips are cached apart from decoded ones: the same file may be both.
struct StreamedClip {
    std::shared_ptr<AudioClip> clip;
    static std::shared_ptr<StreamedClip> loadAsset(std::string_view path) {
        // Without a prober the clip is decoded whole: its samples are filled and streamed() stays
        // false. loadAsset has already logged any failure.
        if (!prober()) {
            auto whole = AudioClip::loadAsset(path);
            return whole ? std::make_shared<StreamedClip>(StreamedClip{whole}) : nullptr;
        }
        auto file = Resources::locate(path, {".ogg", ".wav"});
        if (!file) {
            Log::warning("AudioClip: no sound file at '" + std::string(path) + "' (.ogg or .wav)");
            return nullptr;
        }
        auto clip = std::make_shared<AudioClip>();
        std::string error;
        if (!prober()(*file, *clip, error)) {
            Log::error("AudioClip: cannot read '" + file->string() + "': " + error);
            return nullptr;
        }
        // From here on streamed() is true and frames() returns streamFrames, which the prober has
        // to fill.
        clip->streamFile = *file;
        nameAfter(*clip, path);
        return std::make_shared<StreamedClip>(StreamedClip{clip});
    }
};
} // namespace

void AudioClip::setDecoder(Decoder d) {
    decoder() = std::move(d);
}

void AudioClip::setProber(Decoder p) {
    prober() = std::move(p);
}

void AudioClip::setWriter(Writer w) {
    writer() = std::move(w);
}

bool AudioClip::write(const std::filesystem::path& file, const AudioClip& clip, std::string& error) {
    // Calling an empty std::function would throw, so a missing writer is reported as an ordinary
    // failure.
    if (!writer()) {
        error = "no sound writer installed";
        return false;
    }
    return writer()(file, clip, error);
}

std::shared_ptr<AudioClip> AudioClip::fromFile(const std::filesystem::path& file, std::string_view path,
                                               std::string& error) {
    if (!decoder()) {
        error = "no sound decoder installed";
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    if (!decoder()(file, *clip, error)) return nullptr;
    // Also true when the decoder left a channel count of zero or less, since frames() then returns
    // 0.
    if (clip->frames() == 0) {
        error = "it holds no sound";
        return nullptr;
    }
    nameAfter(*clip, path);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::loadStream(std::string_view path) {
    auto streamed = Resources::load<StreamedClip>(path);
    return streamed ? streamed->clip : nullptr;
}

std::shared_ptr<AudioClip> AudioClip::load(std::string_view path) {
    return Resources::load<AudioClip>(path);
}

std::shared_ptr<AudioClip> AudioClip::loadAsset(std::string_view path) {
    auto file = Resources::locate(path, {".ogg", ".wav"});
    // Checked before the decoder, so a missing file is reported as missing even when no decoder is
    // installed.
    if (!file) {
        Log::warning("AudioClip: no sound file at '" + std::string(path) + "' (.ogg or .wav)");
        return nullptr;
    }
    if (!decoder()) {
        Log::error("AudioClip: cannot read '" + file->string() + "': no sound decoder installed");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    std::string error;
    if (!decoder()(*file, *clip, error)) {
        Log::error("AudioClip: cannot read '" + file->string() + "': " + error);
        return nullptr;
    }
    nameAfter(*clip, path);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::fromSamples(std::string name, std::vector<int16_t> samples,
                                                  int channels, int sampleRate) {
    auto clip = std::make_shared<AudioClip>();
    // Copied before the next line moves `name` away; path and name are the same here.
    clip->path = name;
    clip->name = std::move(name);
    clip->samples = std::move(samples);
    // Taken as given. The samples are interleaved, so 88200 of them in 2 channels at 44100 make
    // 44100 frames, or one second.
    clip->channels = channels;
    clip->sampleRate = sampleRate;
    return clip;
}

} // namespace platform
