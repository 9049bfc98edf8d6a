/*
 * Scans the level folder and splits the indexes found there into a playable run starting at 0 and
 * the leftovers. find does the disk work and fills count and ignored; problem and summary only
 * turn those two values into text. indexOf reads the pattern that fileName writes, so a change to
 * the naming has to be made in both.
 */
#include "content/LevelFiles.h"

#include "content/LevelBounds.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <string_view>

namespace fs = std::filesystem;

namespace {

// The index of "level<N>.xml", N in plain decimal without a leading zero; none for any other name.
std::optional<int> indexOf(std::string_view name) {
    constexpr std::string_view prefix = "level", suffix = ".xml";
    // The size test turns away "level.xml", whose nine characters leave no room for a digit, and
    // keeps the length passed to substr from wrapping below zero.
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix))
        return std::nullopt;
    const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (digits.size() > 1 && digits.front() == '0') return std::nullopt;
    int index = -1;
    // Parsing stops at the first non-digit, so "level7a.xml" yields 7 and is refused only by the
    // end test; a number too large for int sets ec.
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (ec != std::errc{} || end != digits.data() + digits.size() || index < 0) return std::nullopt;
    return index;
}

} // namespace

LevelFiles LevelFiles::find(const fs::path& assets) {
    // Directory order is unspecified; the set sorts the indexes, which keeps ignored ascending as
    // indexRuns needs.
    std::set<int> found;
    std::error_code ec;
    // A folder that cannot be opened sets ec, so the loop never runs and count stays 0.
    for (fs::directory_iterator it(assets / kFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const auto index = indexOf(it->path().filename().string());
        // Kept apart from ec so that one unreadable entry is skipped without ending the scan.
        std::error_code fileError;
        if (index && it->is_regular_file(fileError)) found.insert(*index);
    }
    LevelFiles files;
    // A level id past the bound would take the score past what it holds.
    while (files.count < LevelBounds::kMaxLevelId && found.contains(files.count))
        ++files.count;
    // With 0, 1, 3 and 5 found, count stops at 2 and ignored becomes 3, 5.
    for (int index : found)
        if (index >= files.count) files.ignored.push_back(index);
    return files;
}

std::string LevelFiles::fileName(int index) {
    return "level" + std::to_string(index) + ".xml";
}

std::optional<std::string> LevelFiles::problem() const {
    const std::string folder = std::string(kFolder) + "/";
    if (count == 0 && ignored.empty()) return "No level documents: " + folder + fileName(0) + " is missing";
    if (ignored.empty()) return std::nullopt;
    const std::string reads = count == 0 ? "no level" : "levels 0 to " + std::to_string(count - 1) + " only";
    return folder + fileName(count) + ": missing, so the game reads " + reads + " and not " +
           indexRuns(ignored, fileName);
}

std::string LevelFiles::summary() const {
    return "Levels: " + std::to_string(count) + " (" + std::string(kFolder) + "/" + fileName(0) +
           (count > 1 ? " to " + fileName(count - 1) : "") + ")";
}

std::string indexRuns(const std::vector<int>& indexes, const std::function<std::string(int)>& name) {
    std::string out;
    for (size_t i = 0; i < indexes.size();) {
        size_t end = i;
        // For 3, 5, 6, 7 the first pass stays on 3 and the second stretches from 5 to 7, giving
        // "3, 5 to 7".
        while (end + 1 < indexes.size() && indexes[end + 1] == indexes[end] + 1)
            ++end;
        out += (out.empty() ? "" : ", ") + name(indexes[i]);
        if (end > i) out += " to " + name(indexes[end]);
        i = end + 1;
    }
    return out;
}
