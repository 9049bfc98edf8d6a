#pragma once
#include "content/StoredFacts.h"
#include "platform/XmlError.h"

#include <optional>
#include <string_view>

// The numbers of a level document that play can use, written once: the level reader refuses a
// document holding a number outside its bound (with the number's position, as for malformed XML), and
// the content check reports the same. A time of zero or below keeps meaning "use the default", so
// times have no lower bound; NaN is outside every bound. The tighter bounds of what a child can play
// are the content check's own.
struct NumberBound {
    std::string_view element; // "XMLLevel", "Segment" or "string" (a stone)
    std::string_view attribute;
    double min;
    double max;
    std::string_view why; // said in the refusal
};

class LevelBounds {
public:
    // Seconds: the longest segment and the longest wait play can count in whole seconds of score.
    static constexpr double kMaxSeconds = 3600;
    // The most levels there are (as stored progress counts them); the maximum score can multiply the
    // last id without overflow.
    static constexpr int kMaxLevelId = stored_facts::kMaxLevels;

    static const NumberBound* find(std::string_view element, std::string_view attribute);
    // The first number of `bytes` outside its bound, at its position; none when every number is in.
    // `bytes` must be a well-formed document (it is read again here).
    static std::optional<platform::xml::XmlError> check(std::string_view bytes, std::string_view document);
};
