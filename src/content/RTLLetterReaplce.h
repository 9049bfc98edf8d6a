#pragma once
#include <string>

// A text replacement applied before shaping, for ligatures such as lam followed by alef.
struct RTLLetterReaplce {
    std::string from;
    std::string to;

    template <class V> void fields(V& v) {
        v.elem("from", from);
        v.elem("to", to);
    }
};
