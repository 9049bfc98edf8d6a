#pragma once
#include "levelplay/SegmentDisplay.h"
#include "platform/Component.h"

#include <vector>

namespace platform {
class GameObject;
}

// The row of segment markers above the playground: one per segment, each showing how its segment
// went once it ends.
class UISegmentsDisplay : public platform::Component {
public:
    PLATFORM_CLONEABLE(UISegmentsDisplay)

    // One entry per marker position; its length bounds how many markers get pictures.
    std::vector<SegmentDisplay> segmentsDisplays;

    void Init(int numSegments);
    // The ended segment's marker: its won picture, or its lost one.
    void Fill(int index, bool won);

private:
    platform::GameObject* marker(int index) const;
};
