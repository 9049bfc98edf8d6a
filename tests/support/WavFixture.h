#pragma once
#include <string>

// Writes a mono 16-bit WAV of a sine tone with libsndfile, for tests that load sounds from files.
// `silenceAfter` seconds of silence follow the tone.
bool writeToneWav(const std::string& file, float seconds, float frequency = 440, int sampleRate = 44100,
                  float silenceAfter = 0);
