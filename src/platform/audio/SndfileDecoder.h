#pragma once
#include "platform/audio/AudioClip.h"

#include <filesystem>
#include <string>

namespace platform {

// Reads OGG Vorbis and WAV files into a clip's samples with libsndfile.
bool decodeWithSndfile(const std::filesystem::path& file, AudioClip& into, std::string& error);
// Reads only the layout and length, for a clip that is streamed.
bool probeWithSndfile(const std::filesystem::path& file, AudioClip& into, std::string& error);
// Installs both.
void installSndfile();

} // namespace platform
