/*
 * Checks how music fades and ducks by listening to the sound that is really produced. Tone files
 * of different pitches stand for two tunes and a voice, so each can be picked out of the mix by
 * frequency. A child process plays them in real time into a WAV file, and the parent waits for it
 * to exit before reading that file. Expected loudness is stated relative to the first tune at full
 * volume, so the output's overall gain cancels out.
 */
#include "support/ScratchDir.h"
#include "support/TestWorld.h"

#include "platform/Resources.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/backends/sdl/OpenAlAudioDevice.h"
#include "services/AudioController.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// What comes out of the sound card when the music changes and a voice speaks over it: the game plays
// in real time on OpenAL's file-writing output, and the file is measured tone by tone.
namespace {

void writeTone(const std::string& file, float seconds, float frequency) {
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(file.c_str(), SFM_WRITE, &info);
    std::vector<short> pcm(size_t(seconds * 44100));
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = short(10000 * std::sin(2 * M_PI * frequency * double(i) / 44100));
    sf_writef_short(f, pcm.data(), sf_count_t(pcm.size()));
    sf_close(f);
}

// Steps the game at 60 frames a second of real time until `until` seconds after `start`.
void playUntil(testing_support::TestWorld& world, std::chrono::steady_clock::time_point start, float until) {
    using namespace std::chrono;
    const auto frame = duration<float>(1.0f / 60);
    // The clock ends the wait, not a frame count: a step plus its sleep takes longer than a
    // sixtieth of a second. With one `start` shared by successive calls, overshoot does not add
    // up.
    while (duration<float>(steady_clock::now() - start).count() < until) {
        world.step();
        std::this_thread::sleep_for(frame);
    }
}

// How loud the tone of `frequency` is between two times of the recording (Goertzel).
struct Recording {
    std::vector<float> left;
    int rate = 44100;
    float level(float frequency, float from, float to) const {
        // The end is cut to the recording's length, so a span wholly past it gives 0, like
        // silence.
        size_t a = size_t(from * float(rate)), b = std::min(left.size(), size_t(to * float(rate)));
        if (b <= a) return 0;
        const double w = 2 * M_PI * frequency / rate, c = 2 * std::cos(w);
        double s1 = 0, s2 = 0;
        for (size_t i = a; i < b; ++i) {
            double s = left[i] + c * s1 - s2;
            s2 = s1;
            s1 = s;
        }
        // Dividing by the sample count makes spans of different lengths comparable; a steady sine
        // of amplitude 0.3 gives about 0.15.
        return float(std::sqrt(s1 * s1 + s2 * s2 - c * s1 * s2) / double(b - a));
    }
};

Recording read(const std::string& wav) {
    Recording r;
    SF_INFO info{};
    SNDFILE* f = sf_open(wav.c_str(), SFM_READ, &info);
    // An unreadable file gives an empty recording, which the test's length check then rejects.
    if (!f) return r;
    std::vector<float> frames(size_t(info.frames) * size_t(info.channels));
    sf_readf_float(f, frames.data(), info.frames);
    sf_close(f);
    r.rate = info.samplerate;
    // Samples of the channels are interleaved, so stepping by the channel count keeps the first
    // one.
    for (size_t i = 0; i < size_t(info.frames); ++i)
        r.left.push_back(frames[i * size_t(info.channels)]);
    return r;
}

} // namespace

TEST(MusicHeard, ATuneFadesIntoTheNextAndSinksToHalfUnderAVoice) {
    ScratchDir dir;
    writeTone(dir.file("Music/A.wav"), 12, 440);
    writeTone(dir.file("Music/B.wav"), 12, 660);
    writeTone(dir.file("Sounds/Voice/Letters/v.wav"), 1, 1500);
    const std::string wav = dir.file("heard.wav");
    // The temporary stream closes at the end of this statement, so the settings are on disk before
    // the fork.
    std::ofstream(dir.file("alsoft.conf")) << "[general]\nfrequency=44100\n[wave]\nfile=" << wav << "\n";

    pid_t pid = fork();
    if (pid == 0) {
        // The file output is chosen through the environment, so it is set up in a process of its own.
        setenv("ALSOFT_DRIVERS", "wave", 1);
        setenv("ALSOFT_CONF", dir.file("alsoft.conf").c_str(), 1);
        platform::Resources::setRoot(dir.path());
        testing_support::TestWorld world;
        auto device = platform::sdl::OpenAlAudioDevice::open();
        if (!device) _exit(2);
        platform::AudioDevice::setCurrent(std::move(device));
        auto* audio = world.scene().createObject("Audio")->AddComponent<AudioController>();
        audio->MusicSource = world.scene().createObject("Music")->AddComponent<platform::AudioSource>();
        const auto start = std::chrono::steady_clock::now();
        audio->PlayMusic(platform::AudioClip::loadStream("Music/A"));
        playUntil(world, start, 2.0f);
        if (!audio->PlaySound("Sounds/Voice/Letters/v")) _exit(3);
        playUntil(world, start, 4.5f);
        audio->ChangeMusic(platform::AudioClip::loadStream("Music/B"), false, 0.7f);
        playUntil(world, start, 7.8f);
        // _exit runs no destructors, which also leaves the scratch folder for the parent to read,
        // so the device has to be closed by hand.
        platform::AudioDevice::setCurrent(nullptr); // closing the device finishes the file
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    Recording r = read(wav);
    ASSERT_GT(r.left.size(), size_t(7 * r.rate));
    // Taken before the voice starts at 2.0 s, this is the divisor of the later ratios, hence the
    // check that it is not near zero.
    const float full = r.level(440, 1.5f, 1.9f);
    ASSERT_GT(full, 0.01f) << "the first tune is heard once it has faded in";
    EXPECT_LT(r.level(440, 0.1f, 0.4f), full * 0.5f) << "it rises from silence";
    EXPECT_GT(r.level(1500, 2.3f, 2.8f), 0.01f) << "the voice speaks";
    EXPECT_NEAR(r.level(440, 2.3f, 2.8f) / full, 0.5f, 0.1f) << "the music sinks to half under the voice";
    EXPECT_NEAR(r.level(440, 3.4f, 4.3f) / full, 1.0f, 0.1f) << "and comes back after it";
    // The change comes at 4.5 s, so this window lies 0.4 to 0.6 s into the fade, about halfway.
    const float fading = r.level(440, 4.9f, 5.1f) / full;
    EXPECT_GT(fading, 0.2f);
    EXPECT_LT(fading, 0.8f) << "the first tune fades out over about 1.05 s";
    EXPECT_LT(r.level(440, 6.0f, 7.5f), full * 0.05f) << "then it is gone";
    EXPECT_LT(r.level(660, 4.6f, 5.3f), full * 0.05f) << "the next tune waits for the fade-out";
    EXPECT_NEAR(r.level(660, 7.2f, 7.6f) / full, 1.0f, 0.15f) << "and has faded in 1.4 s later";
}
