#pragma once
#include "platform/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The mark-up of a label: <size=n>...</size>, <color=#RRGGBB>...</color> (or #RRGGBBAA), <b> and <i>,
// nested. A tag that does not parse, or a closing tag that closes nothing open, is shown as text.
class RichText {
public:
    struct Run {
        std::string text;
        int size = 40;
        Color color = Color::white();
        bool bold = false;
        bool italic = false;
        bool operator==(const Run&) const = default;
    };
    // Consecutive text with the same style forms one run; empty runs are dropped.
    static std::vector<Run> parse(std::string_view text, int baseSize, Color baseColor);
    // The same text with every recognised tag removed.
    static std::string strip(std::string_view text);
};

} // namespace platform
