#pragma once
#include "tracing/TR_ShapeDocument.h"

#include <string>
#include <vector>

// How a teacher has a child write a letter, as rules on a shape's strokes: a stroke that runs across
// the letter (more across than twice its drop) runs right to left; dots and marks come after the body;
// and the finger never jumps across the letter between two strokes of the body: each starts near where
// the one before ended, or is a standing stroke drawn down onto the letter from above it (the upright
// of tah, of kaf).
// Each problem names its stroke and says why.
namespace TracingStrokeRules {

// Near enough for a finger: about two start zones.
constexpr float kReach = 90;
// A stroke that moves less than this across is not a stroke across the letter (a loop, an upright).
constexpr float kAcross = 60;

std::vector<std::string> problems(const TR_ShapeDocument& doc);

} // namespace TracingStrokeRules
