#pragma once
#include <string>

// The pictures of one segment marker: not played yet, won, and lost.
struct SegmentDisplay {
    std::string SegmentEmpty;
    std::string SegmentFull;
    std::string SegmentLost;
};
