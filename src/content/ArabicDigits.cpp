#include "content/ArabicDigits.h"

std::string ArabicDigits::eastern(std::string_view decimal) {
    std::string out;
    for (char c : decimal) {
        if (c < '0' || c > '9') {
            out += c;
            continue;
        }
        // U+0660 + d in UTF-8: D9 A0 + d.
        out += '\xD9';
        out += static_cast<char>(0xA0 + (c - '0'));
    }
    return out;
}
