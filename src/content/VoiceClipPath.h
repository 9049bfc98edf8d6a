#pragma once
#include "content/MonsterInputType.h"
#include "content/Segment.h"

#include <string>

// The voice clip that speaks a segment's request: letters under "Sounds/Voice/Letters/", words under
// "Sounds/Voice/Words/", named by the decomposed letters without the joining stroke. A letter inside a
// word and a word are also taken back to their base letters, so content written in presentation
// forms finds the same clips as content written in base letters.
class VoiceClipPath {
public:
    static std::string forSegment(MonsterInputType kind, const Segment& segment);
};
