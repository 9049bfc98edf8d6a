#pragma once
#include <string_view>

// How deep the arrays and objects of a JSON text nest, counted without parsing it (strings and their
// escapes are skipped). The JSON library copies and writes values by recursion, so a text from outside
// (an export, a stored tally) is measured before it is parsed: a file of nothing but '[' must not reach
// the parser's callers.
namespace json_nesting {

// Deeper than anything the game writes (an export is five levels deep).
inline constexpr int kMaxDepth = 16;

inline int depthOf(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

inline bool tooDeep(std::string_view text) {
    return depthOf(text) > kMaxDepth;
}

} // namespace json_nesting
