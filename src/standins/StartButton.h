#pragma once
// Stand-in for the start button: it starts the segment's play at once, as if it ran out, by opening
// the monster's meal (the real button counts down and gives a bonus for an early tap).
#include "platform/Component.h"

class StartButton : public platform::Component {
public:
    bool running = false;
    void StartLevel();
    void StopLevel() {
        running = false;
        CancelInvoke();
    }
    float delay = 0.1f;
};
