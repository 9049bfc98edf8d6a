/*
 * Gives a stone its display form, its list of spawn ids and its booster test, and builds the stone
 * that stands for a booster tile. The shaped value and the parsed ids are worked out on first
 * request and kept in the stone, so later changes to value or spawnId are not picked up once a
 * result is cached.
 */
#include "content/Stone.h"

#include "content/BoosterNames.h"
#include "content/TextShaper.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

namespace {

// A decimal 32-bit integer with blanks around it and an optional sign; anything else is 0.
int parseSpawnId(std::string_view piece) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!piece.empty() && blank(piece.front()))
        piece.remove_prefix(1);
    while (!piece.empty() && blank(piece.back()))
        piece.remove_suffix(1);
    // from_chars accepts a minus but no plus, so "+5" is read as 5 here; "+-5" keeps its plus and
    // ends as 0.
    if (piece.size() > 1 && piece.front() == '+' && piece[1] != '-') piece.remove_prefix(1);
    int id = 0;
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
    // The whole piece must be used up: "12a" and a number too large for an int both give 0.
    if (ec != std::errc{} || end != piece.data() + piece.size()) return 0;
    return id;
}

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

} // namespace

const std::string& Stone::FixValue() {
    if (_fixValue.empty()) _fixValue = TextShaper::Fix(value);
    return _fixValue;
}

const std::vector<int>& Stone::spawnIds() {
    if (_spawnIds) return *_spawnIds;
    std::vector<int> ids;
    if (spawnId) {
        std::string_view text = *spawnId;
        size_t start = 0;
        // Each comma closes a piece, empty ones included, so "3,,x" gives 3, 0, 0 and a present
        // but empty spawnId gives a single 0.
        while (true) {
            size_t comma = text.find(',', start);
            ids.push_back(
                parseSpawnId(text.substr(start, comma == std::string_view::npos ? comma : comma - start)));
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
    }
    _spawnIds = std::move(ids);
    return *_spawnIds;
}

bool Stone::isBooster() const {
    // Asset names must match exactly, while the monster booster keyword is compared after
    // lowercasing the value.
    for (std::string_view name : booster_names::kAssetNames)
        if (value == name) return true;
    return lower(value) == booster_names::kMonsterBooster;
}

Stone Stone::CreateBooster(const Stone& origStone) {
    Stone s;
    s.value = std::string(booster_names::kTileValue);
    s.speed = origStone.speed;
    s.delayIn = origStone.delayIn;
    s.delayRepet = origStone.delayRepet;
    s.loop = origStone.loop;
    s.spawnId = origStone.spawnId;
    s.bonusScore = origStone.bonusScore;
    s.hideAfter = origStone.hideAfter;
    s.hideAfterBlinks = origStone.hideAfterBlinks;
    return s;
}
