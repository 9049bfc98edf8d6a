/*
 * Shapes texts from the command line with the loaded letter table and prints each result beside
 * its code points. Arguments are sorted out first, then the table is loaded, and only then is a
 * text passed to RTL::Fix.
 */
#include "tools/ShapeCommand.h"

#include "content/RTL.h"
#include "content/XMLLetters.h"
#include "platform/Text.h"

#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {
int usage() {
    std::cerr << "usage: alifba-content shape [--letters FILE] TEXT...\n";
    return 2;
}
} // namespace

int runShapeCommand(int argc, char** argv) {
    std::optional<std::string> lettersFile;
    std::vector<std::string_view> texts;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--letters") {
            // The increment steps onto the file name; as the last argument, --letters has none. If
            // it is repeated, the last file wins.
            if (++i == argc) return usage();
            lettersFile = argv[i];
        } else {
            texts.push_back(arg);
        }
    }
    if (texts.empty()) return usage();

    RTL::Reset();
    const bool loaded = lettersFile ? XMLLetters::LoadFile(*lettersFile) : XMLLetters::Load();
    if (!loaded) return 1; // the reason is already in the log

    for (std::string_view text : texts) {
        const std::string shaped = RTL::Fix(text);
        std::cout << shaped << '\t' << platform::text::hexCodePoints(shaped) << '\n';
    }
    return 0;
}
