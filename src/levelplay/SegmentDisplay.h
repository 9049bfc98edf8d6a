#pragma once
#include <string>

// The two pictures of one segment marker: not played yet, and played.
struct SegmentDisplay {
    std::string SegmentEmpty;
    std::string SegmentFull;
};
