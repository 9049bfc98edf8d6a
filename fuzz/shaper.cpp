// The shaper over any text, with the shipped letter table: whole text, pieces (split at '|'), the
// connector removal and the joining tests of every position.
#include "content/RTL.h"
#include "content/XMLLetters.h"
#include "platform/Log.h"
#include "platform/Text.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::setEcho(false);
    // The table is loaded once and kept for every input; without it the runs would not test
    // shaping with the shipped letters, so the process stops.
    if (!XMLLetters::LoadFile(std::filesystem::path(ALIFBA_ASSETS_DIR) / "Gameplay/letters.xml"))
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::Log::clear();
    const std::string shaped = RTL::Fix(text);
    RTL::Clean(text);

    std::vector<std::string> pieces;
    std::size_t start = 0;
    // Each bar closes a piece, even an empty one: "a||b" gives "a", "" and then "b" from the line
    // after the loop. Empty input still yields one empty piece.
    for (std::size_t bar; (bar = text.find('|', start)) != std::string_view::npos; start = bar + 1)
        pieces.emplace_back(text.substr(start, bar - start));
    pieces.emplace_back(text.substr(start));
    const std::vector<std::string> shapedPieces = RTL::FixPieces(pieces);
    // Shaping may change the text of a piece but must neither drop, merge nor add pieces.
    if (shapedPieces.size() != pieces.size()) std::abort();

    const std::u16string units = platform::text::toUtf16(text);
    // Walks UTF-16 units, not characters, so the tests also meet lone surrogate halves and the
    // missing neighbours at both ends.
    for (std::size_t i = 0; i < units.size(); ++i) {
        RTL::ConnectToPrevious(units, i);
        RTL::ConnectToNext(units, i);
        RTL::replaceChar(units, i);
    }
    return 0;
}
