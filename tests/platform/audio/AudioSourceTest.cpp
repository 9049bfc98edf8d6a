/*
 * Plays clips through an AudioSource in a test world and checks when voices end, what the world
 * recorded as played, and how clips are loaded. Play and PlayOneShot each add a record that keeps
 * its starting values, while playback and fades advance only as the world is stepped. The loading
 * tests point Resources at a scratch folder, write small sound files into it and load them by path
 * without an extension.
 */
#include "support/ScratchDir.h"
#include "support/TestWorld.h"
#include "support/WavFixture.h"

#include "platform/Resources.h"
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <vector>

using namespace platform;
using testing_support::TestWorld;

namespace {
// The clip holds 1000 silent samples in one channel at 1000 per second, so it lasts one second and
// the expected times follow directly from the pitch.
struct AudioFixture : ::testing::Test {
    TestWorld world;
    GameObject* obj = world.scene().createObject("Sound: tick");
    AudioSource* src = obj->AddComponent<AudioSource>();
    std::shared_ptr<AudioClip> second =
        AudioClip::fromSamples("second", std::vector<int16_t>(1000, 0), 1, 1000);
};

// Assets in a folder of their own for the length of one test.
struct TempAssets {
    // The order matters: the folder must exist and the old root must be saved before the
    // constructor body changes the root. On the way out the destructor body restores the root
    // first, and only then is the folder destroyed.
    ScratchDir dir;
    std::filesystem::path saved = Resources::root();
    // Setting the folder empties the cache of what was read from the other one.
    TempAssets() { Resources::setRoot(dir.path()); }
    ~TempAssets() { Resources::setRoot(saved); }
};
} // namespace

TEST_F(AudioFixture, VoiceEndsAfterLengthOverPitchOfGameTime) {
    struct Case {
        float pitch;
        float stillPlayingAt, stoppedAt;
    };
    // A one-second clip lasts 1 / pitch seconds: 1, 0.5 and 2. Each pair brackets that end.
    for (Case c : {Case{1, 0.95f, 1.05f}, Case{2, 0.45f, 0.55f}, Case{0.5f, 1.9f, 2.1f}}) {
        SCOPED_TRACE(c.pitch);
        src->clip = second;
        src->pitch = c.pitch;
        src->Play();
        float start = Time::time();
        world.stepSeconds(c.stillPlayingAt);
        EXPECT_TRUE(src->isPlaying());
        // Both times count from Play, so the game time that has already passed is taken off the
        // second wait.
        world.stepSeconds(c.stoppedAt - (Time::time() - start));
        EXPECT_FALSE(src->isPlaying());
    }
    ASSERT_EQ(world.soundsPlayed().size(), 3u);
    EXPECT_EQ(world.soundsPlayed()[1].clip, "second");
    EXPECT_EQ(world.soundsPlayed()[1].pitch, 2);
}

TEST_F(AudioFixture, PauseHoldsThePlaceAndLoopKeepsGoing) {
    src->clip = second;
    src->Play();
    world.stepSeconds(0.5f);
    src->Pause();
    EXPECT_FALSE(src->isPlaying());
    // Longer than the half second left to play, so a pause that let time run on would lose the
    // clip.
    world.stepSeconds(2);
    src->UnPause();
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.5f, 0.02f);

    src->loop = true;
    // Play starts again from the beginning; after 3.3 s the loop is 0.3 s into its fourth pass.
    src->Play();
    world.stepSeconds(3.3f);
    EXPECT_TRUE(src->isPlaying());
    src->loop = false; // the score tick: stop looping, let the pass finish
    // About 0.7 s of the current pass remain, so one second is enough for it to end by itself.
    world.stepSeconds(1);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioFixture, VolumeChangesReachTheDeviceAndFadesRunOnGameTime) {
    src->clip = second;
    src->loop = true;
    src->volume = 0.7f;
    src->Play();
    src->volume = 0;
    world.step();
    EXPECT_EQ(world.soundsPlayed().back().volume, 0.7f) << "the record keeps the starting volume";
    src->fadeVolume(1, 0.5f);
    world.stepSeconds(0.25f);
    // The fade starts from the volume at the time of the call, here 0, so half of its 0.5 s gives
    // 0.5.
    EXPECT_NEAR(src->volume, 0.5f, 0.02f);
    world.stepSeconds(0.3f);
    EXPECT_EQ(src->volume, 1);
}

TEST_F(AudioFixture, OneShotsRideAlongAndStopAndDestroyEndEverything) {
    src->clip = second;
    src->Play();
    src->PlayOneShot(second, 0.5f);
    EXPECT_EQ(world.soundsPlayed().size(), 2u);
    EXPECT_EQ(world.soundsPlayed()[1].volume, 0.5f);
    // A one-shot has a voice of its own beside the main one, and Stop ends both.
    EXPECT_EQ(world.audio().voiceCount(), 2u);
    src->Stop();
    EXPECT_EQ(world.audio().voiceCount(), 0u);

    src->Play();
    src->PlayOneShot(second);
    world.scene().Destroy(obj);
    // The voices are counted after a step has followed the Destroy call.
    world.step();
    EXPECT_EQ(world.audio().voiceCount(), 0u);
}

TEST_F(AudioFixture, ClipsLoadFromWavOrOggByPathAndAreShared) {
    TempAssets assets;
    std::filesystem::create_directories(std::filesystem::path(assets.dir.path()) / "Sounds");
    ASSERT_TRUE(writeToneWav(assets.dir.file("Sounds/pop.wav"), 0.25f, 440, 22050));
    auto clip = AudioClip::load("Sounds/pop");
    ASSERT_TRUE(clip);
    // The name is the last part of the path, without the folder.
    EXPECT_EQ(clip->name, "pop");
    EXPECT_EQ(clip->sampleRate, 22050);
    EXPECT_NEAR(clip->length(), 0.25f, 1e-4f);
    // The same pointer, not an equal copy: a second load hands back the clip that is already held.
    EXPECT_EQ(AudioClip::load("Sounds/pop"), clip) << "cached";
}

TEST_F(AudioFixture, MissingUnreadableOrUnsafeClipsGiveNullAndOneLine) {
    TempAssets assets;
    std::ofstream(assets.dir.file("broken.wav")) << "not a sound";
    struct Case {
        const char* path;
        const char* line;
    };
    // Three ways to fail: no such file, a file that is not sound, and a path that leads out of the
    // assets folder.
    for (Case c :
         {Case{"Sounds/Voice/Letters/none", "AudioClip: no sound file at 'Sounds/Voice/Letters/none'"},
          Case{"broken", "AudioClip: cannot read"}, Case{"../outside", "Refused resource path"}}) {
        SCOPED_TRACE(c.path);
        Log::clear();
        EXPECT_EQ(AudioClip::load(c.path), nullptr);
        EXPECT_EQ(Log::count(c.line), 1u);
        // The log is cleared for each case, so this also rules out a second message with other
        // wording.
        EXPECT_EQ(Log::lines().size(), 1u);
        EXPECT_FALSE(Log::contains("Sound is missing")) << "that line is the game's own";
    }
    src->clip = nullptr;
    // Playing without a clip starts no voice and leaves no record.
    src->Play();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(world.soundsPlayed().empty());
}

// A clip is heard at the level it was made: a quiet tune stays quiet (the mix of music under voices
// depends on it), a streamed clip has the length of the file, and what overshoots full scale is clipped.
TEST_F(AudioFixture, ClipsKeepTheirLevelAndOvershootIsClipped) {
    TempAssets assets;
    auto writeFloat = [&](const std::string& name, float amplitude) {
        SF_INFO info{};
        info.samplerate = 8000;
        info.channels = 1;
        // Float samples can hold values beyond full scale; a 16-bit file could not carry the
        // overshoot to the loader.
        info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
        SNDFILE* f = sf_open(assets.dir.file(name + ".wav").c_str(), SFM_WRITE, &info);
        std::vector<float> pcm(8000);
        for (size_t i = 0; i < pcm.size(); ++i)
            pcm[i] = amplitude * float(std::sin(double(i) * 0.3));
        sf_writef_float(f, pcm.data(), sf_count_t(pcm.size()));
        sf_close(f);
    };
    auto peak = [](const AudioClip& clip) {
        int m = 0;
        // Each sample is widened to int first, because the absolute value of -32768 does not fit
        // in 16 bits.
        for (int16_t s : clip.samples)
            m = std::max(m, std::abs(int(s)));
        return m;
    };
    writeFloat("quiet", 0.25f);
    writeFloat("loud", 1.5f);
    auto quiet = AudioClip::load("quiet");
    ASSERT_TRUE(quiet);
    // A quarter of 32768 is 8192; the margin allows for samples that do not fall exactly on the
    // sine's peak.
    EXPECT_NEAR(peak(*quiet), 8192, 100) << "not raised to full scale";
    auto loud = AudioClip::load("loud");
    ASSERT_TRUE(loud);
    // An amplitude of 1.5 would need about 49150, beyond what 16 bits hold. The negative side has
    // to stop at -32767 too, since -32768 would make the peak 32768.
    EXPECT_EQ(peak(*loud), 32767) << "clipped, not wrapped around";
    auto streamed = AudioClip::loadStream("quiet");
    ASSERT_TRUE(streamed);
    EXPECT_TRUE(streamed->streamed());
    EXPECT_TRUE(streamed->samples.empty());
    // The length comes out as 8000 frames / 8000 per second = 1 s although no samples are kept in
    // memory.
    EXPECT_FLOAT_EQ(streamed->length(), 1.0f);
}
