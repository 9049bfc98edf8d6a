/*
 * Turns the command line into a checked set of autoplay options, or into nothing plus an error
 * text. CLI11 first collects each value as plain text, so that a missing value and a malformed one
 * can each get their own message. The numbers are then read from that text and checked for range.
 * An empty error text means that no autoplay was asked for, and main then goes on to the ordinary
 * game.
 */
#include "autoplay/AutoplayOptions.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>

namespace {

// The whole text must be the number: "12x" stops before the end and is refused, as are an empty
// text and a value too large for T.
template <class T> bool parseNumber(std::string_view text, T& into) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, into);
    return ec == std::errc() && ptr == end;
}

} // namespace

// The parser and the returned pairs keep pointers into the arguments given here, so these must
// outlive both.
ValuedOptions addAutoplayOptions(CLI::App& cli, AutoplayArguments& into) {
    ValuedOptions options;
    for (auto [name, text] :
         {std::pair{"--autoplay", &into.autoplay}, std::pair{"--autoplay-minigame", &into.miniGame},
          std::pair{"--monkey", &into.monkey}, std::pair{"--mistakes", &into.mistakes},
          std::pair{"--seed", &into.seed}})
        options.emplace_back(cli.add_option(name, *text)->expected(0, 1), text);
    return options;
}

std::string missingValue(const ValuedOptions& options) {
    for (const auto& [option, text] : options)
        if (option->count() > 0 && text->empty()) return option->get_name() + " needs a value";
    return "";
}

std::optional<AutoplayOptions> parseAutoplayOptions(int argc, char** argv, std::string* error) {
    AutoplayOptions o;
    auto fail = [&](std::string why) -> std::optional<AutoplayOptions> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // The game's other options are its own business here.
    CLI::App cli{"", "alifba"};
    cli.set_help_flag();
    // Options not declared here, such as --data-dir, are set aside instead of failing the parse.
    cli.allow_extras();
    // Set before the options are added, since each takes the defaults at its creation; of "--seed
    // 1 --seed 2" the 2 counts.
    cli.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    AutoplayArguments given;
    std::string level;
    auto options = addAutoplayOptions(cli, given);
    options.emplace_back(cli.add_option("--level", level)->expected(0, 1), &level);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return fail(e.what());
    }
    if (std::string missing = missingValue(options); !missing.empty()) return fail(std::move(missing));
    auto isGiven = [&](const char* name) { return cli.count(name) > 0; };
    if (isGiven("--level")) {
        // The game reads it too when there is no autoplay; past the last level is refused by the run.
        int64_t first = 0;
        if (!parseNumber(level, first) || first < 0) return fail("--level needs a level index from 0");
        // 5000000000 becomes 2147483647 instead of wrapping round to an index that might exist.
        o.firstLevel = static_cast<int>(std::min<int64_t>(first, std::numeric_limits<int>::max()));
    }
    if (isGiven("--autoplay") && isGiven("--monkey")) return fail("--autoplay and --monkey go one at a time");
    for (const char* name : {"--autoplay", "--monkey"}) {
        if (!isGiven(name)) continue;
        o.monkey = std::string_view(name) == "--monkey";
        if (!parseNumber(o.monkey ? given.monkey : given.autoplay, o.levels) || o.levels < 1)
            return fail(std::string(name) + " wants a number of levels of at least 1");
    }
    if (isGiven("--autoplay-minigame")) o.miniGame = given.miniGame;
    // Written as a negated range so that "nan", which from_chars accepts, is refused too.
    if (isGiven("--mistakes") &&
        (!parseNumber(given.mistakes, o.mistakes) || !(o.mistakes >= 0 && o.mistakes <= 1)))
        return fail("--mistakes wants a chance from 0 to 1");
    if (isGiven("--seed")) {
        uint64_t seed = 0;
        if (!parseNumber(given.seed, seed)) return fail("--seed wants a whole number");
        o.seed = seed;
    }
    const bool wanted = isGiven("--autoplay") || isGiven("--monkey") || isGiven("--autoplay-minigame");
    if (!wanted) {
        const bool tuned = isGiven("--mistakes") || isGiven("--seed");
        return fail(tuned ? "--mistakes and --seed go with --autoplay, --autoplay-minigame or --monkey" : "");
    }
    return o;
}
