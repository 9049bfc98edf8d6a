#pragma once
#include <string>

// One row of the letter table: the letter as content writes it and its three joined forms. Only the
// first character of each string counts; the first character of `r` is the row's key and is also what
// shows when the letter joins neither neighbour.
struct RTLLetter {
    std::string r; // as written in content
    std::string f; // joins only the following letter (initial form)
    std::string m; // joins both neighbours (medial form)
    std::string l; // joins only the preceding letter (final form)

    template <class V> void fields(V& v) {
        v.elem("r", r);
        v.elem("f", f);
        v.elem("m", m);
        v.elem("l", l);
    }
};
