#include "support/Loudness.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/SndfileDecoder.h"
#include "scene/MusicTracks.h"
#include "services/PanelMusicController.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

// The shipped tunes as tools/make_music.py made them, measured as a child hears them.
namespace {

const std::filesystem::path kAssets = ALIFBA_ASSETS_DIR;
constexpr double kVoices = -20; // LUFS, every voice clip (tools/make_voices.py)

struct Track {
    const char* path;
    bool loops;
};
const Track kTracks[] = {
    {music_tracks::kMenu, true},        {music_tracks::kMap, true},
    {music_tracks::kLevel1, true},      {music_tracks::kLevel2, true},
    {music_tracks::kGameWin, true},     {music_tracks::kBonusPuzzle, true},
    {music_tracks::kWonFanfare, false}, {music_tracks::kLostFanfare, false},
};

platform::AudioClip decode(const char* path) {
    platform::AudioClip clip;
    std::string error;
    EXPECT_TRUE(platform::decodeWithSndfile(kAssets / (std::string(path) + ".ogg"), clip, error))
        << path << ": " << error;
    return clip;
}

} // namespace

// The loops play at the panels' music volume, and are heard 10 dB under the voices so that the spoken
// request stays clear; the fanfares play once at full volume, level with the voices.
TEST(MusicTracks, EachTuneIsHeardAtItsLevelAgainstTheVoices) {
    const double playedAt = 20 * std::log10(PanelMusicController{}.volume);
    double quietest = 0, loudest = -100;
    for (const auto& track : kTracks) {
        const auto clip = decode(track.path);
        const double file = integratedLoudness(clip.samples, clip.channels, clip.sampleRate);
        if (track.loops) {
            EXPECT_NEAR(file + playedAt, kVoices - 10, 1.0) << track.path << " is " << file << " LUFS";
            quietest = std::min(quietest, file), loudest = std::max(loudest, file);
        } else
            EXPECT_NEAR(file, kVoices, 1.0) << track.path << " is " << file << " LUFS";
    }
    EXPECT_LE(loudest - quietest, 1.0) << "one tune is no louder than the next";
}

// A loop plays round without a seam: its last quarter second runs into its first, neither fading nor
// falling silent. A quarter second far under the tune's own level is heard as the music dropping out
// each time it comes round.
TEST(MusicTracks, EachLoopRunsRoundWithoutADip) {
    for (const auto& track : kTracks) {
        if (!track.loops) continue;
        const auto clip = decode(track.path);
        const size_t frames = clip.frames(), quarter = size_t(clip.sampleRate) / 4;
        const double body = rmsDb(clip.samples, clip.channels, 0, frames);
        EXPECT_GT(rmsDb(clip.samples, clip.channels, frames - quarter, frames), body - 9)
            << track.path << " fades at its end";
        EXPECT_GT(rmsDb(clip.samples, clip.channels, 0, quarter), body - 9) << track.path << " fades in";
    }
}
