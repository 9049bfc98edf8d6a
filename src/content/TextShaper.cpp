#include "content/TextShaper.h"

void TextShaper::install(Fn shaper) {
    current() = std::move(shaper);
}

std::string TextShaper::Fix(const std::string& text) {
    const Fn& fn = current();
    return fn ? fn(text) : text;
}

TextShaper::Fn& TextShaper::current() {
    static Fn fn;
    return fn;
}
