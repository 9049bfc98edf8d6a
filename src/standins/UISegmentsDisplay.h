#pragma once
// Stand-in for the segment markers of the HUD.
#include "platform/Component.h"

class UISegmentsDisplay : public platform::Component {
public:
    int count = 0;
    int filled = 0;
    void Init(int segments) {
        count = segments;
        filled = 0;
    }
    void Fill(int index) { filled = index + 1; }
};
