#include "tools/ShapeCommand.h"

#include <cstdio>

// Stand-in until the shaping command lands with the letter table.
int runShapeCommand(int, char**) {
    std::puts("shape: not available");
    return 2;
}
