/*
 * Reads the tab-separated table into rows and collects bad lines as problems without stopping at
 * them, so one read reports them all. Separately, engineText rewrites a text for the synthesiser
 * and leaves the stored row as it is.
 */
#include "tools/PronunciationTable.h"

#include <fstream>
#include <sstream>

namespace {

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, '\t'))
        cells.push_back(cell);
    // getline gives no cell after a final tab, so "a\tb\tc\t" would count as three columns and not
    // four.
    if (!line.empty() && line.back() == '\t') cells.emplace_back();
    return cells;
}

} // namespace

PronunciationTable PronunciationTable::read(const std::filesystem::path& assets) {
    PronunciationTable table;
    std::ifstream in(assets / kFile, std::ios::binary);
    if (!in) {
        table.problems.push_back(std::string(kFile) + ": missing");
        return table;
    }
    std::string line;
    // Counts blank and comment lines too, so the number matches the line in the file.
    for (int number = 1; std::getline(in, line); ++number) {
        // The file is opened in binary, so a CRLF ending would leave its '\r' in the last column.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const auto cells = splitTabs(line);
        if (cells.size() != 4) {
            table.problems.push_back(std::string(kFile) + ":" + std::to_string(number) +
                                     ": four columns split by tabs expected, found " +
                                     std::to_string(cells.size()));
            continue;
        }
        table.rows.push_back({cells[0], cells[1], cells[2], cells[3], number});
    }
    return table;
}

std::string PronunciationTable::engineText(const std::string& text) {
    static const std::string pausalTaa = "\u0629\u0652", haa = "\u0647\u0652";
    std::string out = text;
    for (size_t at = out.find(pausalTaa); at != std::string::npos; at = out.find(pausalTaa, at + haa.size()))
        out.replace(at, pausalTaa.size(), haa);
    return out;
}
