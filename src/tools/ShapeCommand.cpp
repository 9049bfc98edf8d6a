/*
 * Loads a letter table, then shapes and prints the texts in the order given; a table that fails to
 * load ends the run with status 1 before anything is printed.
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

int runShapeCommand(const std::optional<std::string>& lettersFile, const std::vector<std::string>& texts) {
    RTL::Reset();
    const bool loaded = lettersFile ? XMLLetters::LoadFile(*lettersFile) : XMLLetters::Load();
    if (!loaded) return 1; // the reason is already in the log

    for (const std::string& text : texts) {
        const std::string shaped = RTL::Fix(text);
        std::cout << shaped << '\t' << platform::text::hexCodePoints(shaped) << '\n';
    }
    return 0;
}
