/*
 * Holds the installed shaping functions and passes text through them, or returns it unchanged
 * while there are none.
 */
#include "content/TextShaper.h"

void TextShaper::install(Fn shaper, PiecesFn pieces) {
    current() = std::move(shaper);
    currentPieces() = std::move(pieces);
}

std::string TextShaper::Fix(const std::string& text) {
    const Fn& fn = current();
    return fn ? fn(text) : text;
}

std::vector<std::string> TextShaper::FixPieces(const std::vector<std::string>& pieces) {
    // Without a piece shaper the pieces do not see their neighbours, so joins across piece borders
    // are not made.
    if (const PiecesFn& fn = currentPieces()) return fn(pieces);
    std::vector<std::string> out;
    out.reserve(pieces.size());
    for (const std::string& piece : pieces)
        out.push_back(Fix(piece));
    return out;
}

// A function-local static is built on first call, so the slot is ready even for code that runs
// during static initialisation.
TextShaper::Fn& TextShaper::current() {
    static Fn fn;
    return fn;
}

TextShaper::PiecesFn& TextShaper::currentPieces() {
    static PiecesFn fn;
    return fn;
}
