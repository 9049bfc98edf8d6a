/*
 * Holds the letter table as plain strings and lists its elements for a visitor. Each type passes
 * its element names and members to v.elem, so one fields template serves any visitor with matching
 * elem overloads, and the nested Letter and Replacement lists are described the same way.
 */
#pragma once
#include <string>
#include <vector>

// The letter table document as the content check reads it: just enough to validate its shape.
struct LetterTableDocument {
    struct Letter {
        std::string r, f, m, l;
        template <class V> void fields(V& v) {
            v.elem("r", r);
            v.elem("f", f);
            v.elem("m", m);
            v.elem("l", l);
        }
    };
    struct Replacement {
        std::string from, to;
        template <class V> void fields(V& v) {
            v.elem("from", from);
            v.elem("to", to);
        }
    };
    std::vector<Letter> letters;
    std::vector<std::string> exceptions;
    std::vector<std::string> superExceptions;
    std::vector<Replacement> letterReaplace;

    template <class V> void fields(V& v) {
        v.elem("letters", letters, "letter");
        v.elem("exceptions", exceptions, "l");
        v.elem("superExceptions", superExceptions, "l");
        // The string is what the visitor receives; renaming the member leaves the element name as
        // it is.
        v.elem("reaplace", letterReaplace, "letter");
    }
};
