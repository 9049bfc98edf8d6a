#pragma once
#include <functional>
#include <string>
#include <vector>

// The joined display form of a letter or word. The letter table installs its shaper here once it is
// loaded; the level model only asks for shaped text and caches it, so it needs nothing else of it.
// Until a shaper is installed, text shows as written.
class TextShaper {
public:
    using Fn = std::function<std::string(const std::string&)>;
    // Shapes pieces of one text together and hands them back piece by piece (see RTL::FixPieces).
    using PiecesFn = std::function<std::vector<std::string>(const std::vector<std::string>&)>;
    // Without a piece shaper each piece is shaped on its own.
    static void install(Fn shaper, PiecesFn pieces = nullptr);
    static std::string Fix(const std::string& text);
    // The pieces of a word, each in the form it takes inside the whole word.
    static std::vector<std::string> FixPieces(const std::vector<std::string>& pieces);

private:
    static Fn& current();
    static PiecesFn& currentPieces();
};
