#pragma once
#include "content/MonsterInputType.h"
#include "content/Segment.h"

#include <string>

// The voice clip that speaks a segment's request: letters under "Sounds/Voice/Letters/", words under
// "Sounds/Voice/Words/", named by the decomposed letters without the joining stroke. Content holds
// base letters, for which taking the base form changes nothing.
class VoiceClipPath {
public:
    static std::string forSegment(MonsterInputType kind, const Segment& segment);
};
