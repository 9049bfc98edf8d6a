#pragma once
// Stand-in for the bonus puzzle: the segment goes on when it reports that it is done.
#include "platform/Component.h"

#include <functional>

class BonusPuzzle : public platform::Component {
public:
    std::function<void()> onComplete;
    void Complete() {
        if (onComplete) onComplete();
    }
};
