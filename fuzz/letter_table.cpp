// The letter table reader over any bytes; a table it takes must then shape any word without harm.
#include "content/RTL.h"
#include "content/TextShaper.h"
#include "content/XMLLetters.h"
#include "platform/Log.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::setEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    platform::Log::clear();
    RTL::Reset();
    XMLLetters table;
    if (table.SerializeLevelFromXML("fuzz", bytes)) {
        // Words made of the table's own rows, and the rows' forms, go through every shaping entry.
        std::vector<std::string> pieces;
        std::string word;
        for (const RTLLetter& letter : table.letters) {
            pieces.push_back(letter.r);
            word += letter.r + letter.f;
        }
        for (const RTLLetterReaplce& r : table.letterReaplace)
            word += r.from + r.to;
        RTL::Fix(std::string_view(word));
        RTL::FixPieces(pieces);
        RTL::Clean(std::string_view(word));
        TextShaper::Fix(word);
    }
    TextShaper::install(nullptr);
    return 0;
}
