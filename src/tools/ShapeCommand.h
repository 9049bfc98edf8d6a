#pragma once
#include <optional>
#include <string>
#include <vector>

// alifba-content shape [--letters FILE] TEXT...
// Prints, for each text, its shaped form in UTF-8, a tab and its code points in upper-case hex, joined
// by the letter table in `lettersFile` (the game's own when none). Returns the exit status.
int runShapeCommand(const std::optional<std::string>& lettersFile, const std::vector<std::string>& texts);
