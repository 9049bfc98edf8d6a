#pragma once
// Stand-in for a playing sound: what level play reads of the score tick.
#include "platform/Component.h"

#include <string>

class SoundPlayback : public platform::Component {
public:
    std::string clip;
    float volume = 1, pitch = 1;
    bool loop = false;
    bool playing = true;
    bool isPlaying() const { return playing; }
    void Stop() { playing = false; }
};
