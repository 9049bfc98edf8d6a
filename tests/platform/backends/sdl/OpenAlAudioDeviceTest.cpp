#include "support/ScratchDir.h"

#include "platform/Log.h"
#include "platform/backends/sdl/OpenAlAudioDevice.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sndfile.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace platform;
using platform::sdl::OpenAlAudioDevice;

namespace {

std::shared_ptr<AudioClip> tone(float seconds, float frequency, int rate = 44100) {
    std::vector<int16_t> pcm(size_t(seconds * float(rate)));
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = int16_t(12000 * std::sin(2 * 3.14159265 * frequency * double(i) / rate));
    return AudioClip::fromSamples("tone", std::move(pcm), 1, rate);
}

// Plays `clip` on OpenAL Soft's file-writing output in a child process, so the output choice made through
// the environment cannot meet an OpenAL already set up in this one. Returns the child's exit code:
// 0 when the sound had ended by the time the child stopped listening.
int renderToFile(const ScratchDir& dir, const std::string& wav, std::shared_ptr<AudioClip> clip, float pitch,
                 float listenSeconds) {
    const std::string conf = dir.file("alsoft.conf");
    std::ofstream(conf) << "[general]\nfrequency=44100\n[wave]\nfile=" << wav << "\n";
    pid_t pid = fork();
    if (pid == 0) {
        setenv("ALSOFT_DRIVERS", "wave", 1);
        setenv("ALSOFT_CONF", conf.c_str(), 1);
        auto device = OpenAlAudioDevice::open();
        if (!device) _exit(2);
        AudioDevice::Voice v = device->play(clip, {.volume = 1, .pitch = pitch});
        if (!device->isPlaying(v)) _exit(3);
        std::this_thread::sleep_for(std::chrono::duration<float>(listenSeconds));
        bool ended = !device->isPlaying(v);
        device.reset(); // closing the device finishes the file
        _exit(ended ? 0 : 4);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs `body` with a device on the file-writing output in a child process; its return is the exit code.
template <class Body> int withWaveDevice(const ScratchDir& dir, int poolSize, Body body) {
    const std::string conf = dir.file("pool.conf");
    std::ofstream(conf) << "[wave]\nfile=" << dir.file("pool.wav") << "\n";
    pid_t pid = fork();
    if (pid == 0) {
        setenv("ALSOFT_DRIVERS", "wave", 1);
        setenv("ALSOFT_CONF", conf.c_str(), 1);
        auto device = OpenAlAudioDevice::open(poolSize);
        int code = device ? body(*device) : 2;
        device.reset();
        _exit(code);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Heard {
    float seconds = 0;   // from the first to the last sample that is not silence
    float frequency = 0; // from the zero crossings inside that span
};

Heard measure(const std::string& wav) {
    SF_INFO info{};
    SNDFILE* f = sf_open(wav.c_str(), SFM_READ, &info);
    if (!f) return {};
    std::vector<float> frames(size_t(info.frames) * size_t(info.channels));
    sf_readf_float(f, frames.data(), info.frames);
    sf_close(f);
    long first = -1, last = -1;
    for (long i = 0; i < long(info.frames); ++i)
        if (std::fabs(frames[size_t(i * info.channels)]) > 0.01f) {
            if (first < 0) first = i;
            last = i;
        }
    if (first < 0) return {};
    int crossings = 0;
    for (long i = first + 1; i <= last; ++i)
        if ((frames[size_t((i - 1) * info.channels)] < 0) != (frames[size_t(i * info.channels)] < 0))
            ++crossings;
    Heard h;
    h.seconds = float(last - first) / float(info.samplerate);
    h.frequency = float(crossings) / 2 / h.seconds;
    return h;
}

TEST(OpenAlAudioDevice, PitchChangesBothLengthAndToneOfTheSoundHeard) {
    ScratchDir dir;
    auto clip = tone(1.0f, 440);
    struct Case {
        float pitch, seconds, frequency;
    };
    for (Case c : {Case{1, 1.0f, 440}, Case{2, 0.5f, 880}}) {
        SCOPED_TRACE(c.pitch);
        const std::string wav = dir.file("out-" + std::to_string(int(c.pitch)) + ".wav");
        ASSERT_EQ(renderToFile(dir, wav, clip, c.pitch, c.seconds + 0.3f), 0);
        Heard h = measure(wav);
        EXPECT_NEAR(h.seconds, c.seconds, 0.03f);
        EXPECT_NEAR(h.frequency, c.frequency, c.frequency * 0.03f);
    }
}

TEST(OpenAlAudioDevice, FullPoolGivesUpTheOldestEffectButNeverTheMusic) {
    ScratchDir dir;
    auto clip = tone(2.0f, 440);
    int code = withWaveDevice(dir, 2, [&](OpenAlAudioDevice& d) {
        auto music = d.play(clip, {.loop = true, .music = true});
        auto loop = d.play(clip, {.loop = true});
        auto first = d.play(clip, {});
        auto second = d.play(clip, {}); // the pool is full: the oldest one-shot goes, the loop stays
        if (!d.isPlaying(music) || !d.isPlaying(loop) || d.isPlaying(first) || !d.isPlaying(second))
            return 10;
        auto newMusic = d.play(clip, {.music = true}); // the music voice passes to the new track
        if (d.isPlaying(music) || !d.isPlaying(newMusic) || !d.isPlaying(second)) return 11;
        d.stop(second);
        d.setPitch(loop, 1.5f);
        d.update(0);
        return d.busySources() == 2 ? 0 : 12;
    });
    EXPECT_EQ(code, 0);
}

// What the sound system prints while its device opens (on a machine without sound: its own errors) goes
// into the game's log, not onto the terminal. Told to say everything, OpenAL Soft speaks on any machine.
TEST(OpenAlAudioDevice, WhatTheSoundSystemSaysWhileOpeningGoesIntoTheLog) {
    ScratchDir dir;
    const std::string conf = dir.file("talk.conf");
    std::ofstream(conf) << "[wave]\nfile=" << dir.file("talk.wav") << "\n";
    const std::string terminal = dir.file("terminal.txt");
    pid_t pid = fork();
    if (pid == 0) {
        std::FILE* out = std::freopen(terminal.c_str(), "w", stderr);
        if (!out) _exit(5);
        setenv("ALSOFT_DRIVERS", "wave", 1);
        setenv("ALSOFT_CONF", conf.c_str(), 1);
        setenv("ALSOFT_LOGLEVEL", "3", 1);
        Log::setEcho(false);
        auto device = OpenAlAudioDevice::open();
        if (!device) _exit(2);
        if (!Log::contains("Audio: the sound system said:")) _exit(6);
        std::fflush(stderr);
        std::ifstream said(terminal);
        const std::string text((std::istreambuf_iterator<char>(said)), std::istreambuf_iterator<char>());
        _exit(text.find("AL lib") == std::string::npos ? 0 : 7);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    // 6: the log does not hold what the sound system said; 7: the terminal does.
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
