/*
 * Turns a byte offset into the line and column of an error message, by counting newlines before it
 * and characters since the last one.
 */
#include "platform/XmlError.h"

#include <algorithm>

namespace platform::xml {

std::string XmlError::text() const {
    return document + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
}

XmlError XmlError::at(std::string_view document, std::string_view bytes, std::size_t offset,
                      std::string message) {
    // An offset past the end is treated as the end.
    offset = std::min(offset, bytes.size());
    const std::string_view before = bytes.substr(0, offset);
    const std::size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    int column = 1;
    // UTF-8 continuation bytes (10xxxxxx) are skipped: after "a" and one two-byte letter, offset 3
    // gives column 3.
    for (std::size_t i = lineStart; i < offset; ++i)
        if ((static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80) ++column;
    // A byte order mark is not a character anyone sees.
    if (lineStart == 0 && before.starts_with("\xEF\xBB\xBF")) --column;
    const int line = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
    return {std::string(document), line, column, std::move(message)};
}

} // namespace platform::xml
