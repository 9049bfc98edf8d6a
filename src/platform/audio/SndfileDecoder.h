#pragma once
#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

// Reads OGG Vorbis and WAV files into a clip's samples with libsndfile.
bool decodeWithSndfile(const std::filesystem::path& file, AudioClip& into, std::string& error);
// Reads only the layout and length, for a clip that is streamed.
bool probeWithSndfile(const std::filesystem::path& file, AudioClip& into, std::string& error);
// Reads up to `frames` frames from an open SNDFILE as 16-bit samples at the level they were made
// (floats are scaled from -1..1, never normalised to the file's peak) and clips what overshoots.
// Returns the frames read, 0 at the end, or a negative number on error.
long readClipped(void* sndfile, int16_t* out, long frames, int channels);
// Writes a clip as OGG Vorbis.
bool writeOggWithSndfile(const std::filesystem::path& file, const AudioClip& clip, std::string& error);
// Installs all three.
void installSndfile();

} // namespace platform
