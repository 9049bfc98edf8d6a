#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform::xml {

// Why a document could not be read, and where. Line and column count from 1; the column counts
// characters (not bytes), as an editor shows them in a line of Arabic text.
struct XmlError {
    std::string document;
    int line = 0;
    int column = 0;
    std::string message;

    // "Gameplay/Levels/level3:12:7: <message>"
    std::string text() const;

    // An error at byte `offset` of `bytes`.
    static XmlError at(std::string_view document, std::string_view bytes, std::size_t offset,
                       std::string message);
};

} // namespace platform::xml
