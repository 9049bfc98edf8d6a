#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

// What the content check says of a letter table: every row that the game would take but that shapes
// wrongly, with its line. Each letter has four forms of one Arabic character each; replacements turn
// Arabic into Arabic and leave nothing out; the exceptions (letters that do not join the next one) are
// there, each once, each a letter of the table or a ligature a replacement makes.
struct LetterTableCheck {
    std::vector<std::string> problems;
    std::set<std::u32string> letters; // the first character of every row

    static LetterTableCheck of(std::string_view bytes, std::string_view document);
};
