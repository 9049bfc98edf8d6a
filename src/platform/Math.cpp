/*
 * Parses hex colour text into a Color: each pair of digits goes through hexDigit, and the result
 * is written only after the whole string has been accepted.
 */
#include "platform/Math.h"

#include <cstring>

namespace platform {

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

bool Color::fromHex(const char* hex, Color& out) {
    if (!hex || hex[0] != '#') return false;
    size_t n = std::strlen(hex + 1);
    if (n != 6 && n != 8) return false;
    // Alpha keeps 255 when only six digits follow, so "#FF8000" gives 255, 128, 0, 255.
    int v[4] = {255, 255, 255, 255};
    for (size_t i = 0; i < n / 2; ++i) {
        int hi = hexDigit(hex[1 + 2 * i]), lo = hexDigit(hex[2 + 2 * i]);
        if (hi < 0 || lo < 0) return false;
        v[i] = hi * 16 + lo;
    }
    out = rgb255(v[0], v[1], v[2], v[3]);
    return true;
}

} // namespace platform
