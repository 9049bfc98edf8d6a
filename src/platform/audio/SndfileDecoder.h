#pragma once
#include "platform/audio/AudioClip.h"

#include <filesystem>
#include <string>

namespace platform {

// Reads OGG Vorbis and WAV files into a clip's samples with libsndfile.
bool decodeWithSndfile(const std::filesystem::path& file, AudioClip& into, std::string& error);

} // namespace platform
