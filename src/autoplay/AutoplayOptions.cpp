/*
 * Picks the autoplay options out of the full argument list, skips the rest, and reports through an
 * optional plus an error text. An empty optional has two meanings that the caller tells apart by
 * the text: empty when no autoplay was asked for, filled when something is wrong.
 */
#include "autoplay/AutoplayOptions.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>

namespace {

template <class T> bool parseNumber(std::string_view text, T& into) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, into);
    return ec == std::errc() && ptr == end;
}

} // namespace

std::optional<AutoplayOptions> parseAutoplayOptions(int argc, char** argv, std::string* error) {
    AutoplayOptions o;
    bool wanted = false, tuned = false;
    auto fail = [&](std::string why) -> std::optional<AutoplayOptions> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Values of skipped options pass through here as arguments too; they cannot match, because
        // parseGameOptions, run first by main, refuses values that start with "--".
        if (arg != "--autoplay" && arg != "--autoplay-minigame" && arg != "--monkey" && arg != "--mistakes" &&
            arg != "--seed" && arg != "--level")
            continue;
        if (i + 1 >= argc) return fail(std::string(arg) + " needs a value");
        const std::string_view value = argv[++i];
        tuned = tuned || arg == "--mistakes" || arg == "--seed";
        if (arg == "--level") {
            // The game reads it too when there is no autoplay; past the last level is refused by the run.
            int64_t first = 0;
            if (!parseNumber(value, first) || first < 0) return fail("--level needs a level index from 0");
            o.firstLevel = static_cast<int>(std::min<int64_t>(first, std::numeric_limits<int>::max()));
        } else if (arg == "--autoplay-minigame") {
            wanted = true;
            o.miniGame = std::string(value);
            if (o.miniGame.empty()) return fail("--autoplay-minigame wants a mini-game name (tracing)");
        } else if (arg == "--autoplay" || arg == "--monkey") {
            // "--autoplay 3 --monkey 2" stops here, whereas a repeated --autoplay passes and the
            // last count holds.
            if (wanted && o.monkey != (arg == "--monkey"))
                return fail("--autoplay and --monkey go one at a time");
            wanted = true;
            o.monkey = arg == "--monkey";
            if (!parseNumber(value, o.levels) || o.levels < 1)
                return fail(std::string(arg) + " wants a number of levels of at least 1");
        } else if (arg == "--mistakes") {
            // Written as a negated range so that "nan", which from_chars accepts, is refused too.
            if (!parseNumber(value, o.mistakes) || !(o.mistakes >= 0 && o.mistakes <= 1))
                return fail("--mistakes wants a chance from 0 to 1");
        } else {
            uint64_t seed = 0;
            if (!parseNumber(value, seed)) return fail("--seed wants a whole number");
            o.seed = seed;
        }
    }
    // The empty text marks an ordinary game start, so main carries on; --level alone also ends
    // here, as it does not set tuned.
    if (!wanted)
        return fail(tuned ? "--mistakes and --seed go with --autoplay, --autoplay-minigame or --monkey" : "");
    return o;
}
