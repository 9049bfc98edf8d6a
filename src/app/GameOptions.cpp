/*
 * Turns the command line into a GameOptions and holds the usage text. CLI11 matches the option
 * names and collects the values; numbers stay text until the checks after parsing, which word
 * their own messages. The order is fixed: unknown options are refused first, then help and version
 * leave early, then missing values are reported, then wrong ones. The first problem found ends the
 * work with false and one reason.
 */
#include "app/GameOptions.h"

#include "autoplay/AutoplayOptions.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>
#include <vector>

namespace {

// True only when the whole text is one number that fits a long: "12" passes, while "", "+5", " 5"
// and "5x" fail. A failed call may still have written `out`: "5x" leaves 5 there.
bool toLong(std::string_view s, long& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

} // namespace

// Kept by hand, apart from the registrations in parseGameOptions: a new option needs a line in
// both places.
const char* gameUsage() {
    return "usage: alifba [options]\n"
           "  --level N          start with level index N (0 is the first; past the last: the last)\n"
           "  --window WxH       window size, such as 1280x800\n"
           "  --data-dir DIR     keep progress, analytics and the log in DIR instead of the user's folder\n"
           "  --verbose          print every log line, not only warnings and errors\n"
           "  --net-path URL     developer build: read the levels from the level server at URL\n"
           "                     (also ALIFBA_NET_PATH); opens every level\n"
           "  --trace-input      log every click and the object it reached\n"
           "  --screenshot FILE  draw offscreen and save the last frame as a PNG (with --frames N)\n"
           "  --tour DIR         visit every screen and popup and save a PNG of each into DIR (the same\n"
           "                     pictures each time; in a scratch folder unless --data-dir is given)\n"
           "  --frames N         stop after N frames (headless: N frames after the levels are read)\n"
           "  --headless         no window and no sound\n"
           "  --kiosk            for a classroom: full screen, and the window closes only through the\n"
           "                     grown-ups' gate\n"
           "  --autoplay N       with --headless: a scripted child plays N levels, one line each\n"
           "  --autoplay-minigame tracing|count|memory|petting\n"
           "                     with --headless: a scripted child plays that mini-game through, one\n"
           "                     line per move, then the victory\n"
           "  --monkey N         with --headless: random input plays N levels and reports how they\n"
           "                     ended and how frame time and memory moved\n"
           "  --mistakes P       autoplay: chance per segment (0 to 1) of a mistake\n"
           "  --seed S           autoplay and monkey: pin every random draw\n"
           "Developer options (never stored):\n"
           "  --debug-open-all-levels   every level of the map can be played\n"
           "  --debug-add-all-monsters  every monster counts as collected\n"
           "  --debug-clear-store       wipe every child's progress at start; a copy of the old store\n"
           "                            is kept beside it and the log says where\n"
           "  --export-profile N FILE\n"
           "                     write the progress of profile N (0 to 3) into FILE, then stop\n"
           "  --with-voices      with --export-profile: the family's own recordings go along\n"
           "  --import-profile N FILE\n"
           "                     replace the progress of profile N with the export in FILE, then stop;\n"
           "                     a file that is not a good export is refused and nothing changes\n"
           "  --help             print this and exit\n"
           "  --version          print the version and exit\n"
           "With --autoplay, --level N is the first level played.\n";
}

// Flags and plain texts are bound straight to `o`, so after a false return it may be partly filled
// and should not be used. Options not given keep the defaults of GameOptions.
bool parseGameOptions(int argc, char** argv, GameOptions& o, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    // The usage above is the help; a value may follow its option or come after '=' (--level=3). A value
    // left out is told apart from a wrong one, so every option takes zero or more values here and the
    // checks below say which is missing.
    CLI::App cli{"", "alifba"};
    // Called without a name, this removes CLI11's built-in help flag, which would otherwise clash
    // with the --help added below.
    cli.set_help_flag();
    // Must come before the options are added, as the defaults are copied into each one then. With
    // TakeLast a repeated option is no error: "--level 2 --level 5" gives 5.
    cli.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    std::string level, window, frames, netPath;
    std::vector<std::string> exporting, importing;
    // Pairs an option with the string it fills, for the missing-value check. Both point into
    // locals of this call, so the list must not outlive it.
    ValuedOptions valued;
    auto value = [&](const char* name, std::string& into) {
        valued.emplace_back(cli.add_option(name, into)->expected(0, 1), &into);
    };
    cli.add_flag("--help,-h", o.help);
    cli.add_flag("--version", o.version);
    cli.add_flag("--headless", o.headless);
    cli.add_flag("--kiosk", o.kiosk);
    cli.add_flag("--trace-input", o.traceInput);
    cli.add_flag("--verbose", o.verbose);
    cli.add_flag("--debug-open-all-levels", o.debugOpenAllLevels);
    cli.add_flag("--debug-add-all-monsters", o.debugAddAllMonsters);
    cli.add_flag("--debug-clear-store", o.debugClearStore);
    cli.add_flag("--with-voices", o.exportVoices);
    value("--level", level);
    value("--window", window);
    value("--frames", frames);
    value("--data-dir", o.dataDir);
    value("--tour", o.tour);
    value("--screenshot", o.screenshot);
    value("--net-path", netPath);
    // Read by the autoplay, which checks their values.
    AutoplayArguments autoplay;
    // Registered here so the parser knows these names, and added to the list so a value left out
    // is reported like the others.
    for (const auto& option : addAutoplayOptions(cli, autoplay))
        valued.push_back(option);
    // Up to two values, so one or none gets past the parser and meets the size check below; a
    // third word is left over and refused by the parser.
    CLI::Option* exportOption = cli.add_option("--export-profile", exporting)->expected(0, 2);
    CLI::Option* importOption = cli.add_option("--import-profile", importing)->expected(0, 2);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return fail(e.what());
    }
    // Leaves before the value checks, so "--help --level abc" still succeeds; an unknown option
    // beside --help has already failed in the parse.
    if (o.help || o.version) return true;
    if (std::string missing = missingValue(valued); !missing.empty()) return fail(std::move(missing));
    // One set of checks serves both options; the pointers lead to the fields each fills, which are
    // written only after its profile number has passed.
    for (auto [option, values, profile, file] :
         {std::tuple{exportOption, &exporting, &o.exportProfile, &o.exportFile},
          std::tuple{importOption, &importing, &o.importProfile, &o.importFile}}) {
        if (option->count() == 0) continue;
        const std::string name = option->get_name();
        if (values->size() != 2) return fail(name + " needs a profile and a file");
        long n = 0;
        if (!toLong((*values)[0], n) || n < 0 || n > 3) return fail(name + " needs a profile from 0 to 3");
        *profile = static_cast<int>(n);
        *file = (*values)[1];
    }
    // Left out, the text is empty and o.frames stays at -1, the mark for no limit; a given 0 or -1
    // is refused.
    if (!frames.empty() && (!toLong(frames, o.frames) || o.frames < 1))
        return fail("--frames needs a count above 0");
    if (!level.empty()) {
        // Past the last level is fine: the game plays the last one.
        long n = 0;
        // A negative index is refused because a level below zero in `o` means that none was asked
        // for.
        if (!toLong(level, n) || n < 0) return fail("--level needs a level index from 0");
        // Capped before the cast, so a huge index stays past the last level instead of wrapping to
        // some other number.
        o.level = static_cast<int>(std::min<long>(n, std::numeric_limits<int>::max()));
    }
    if (!window.empty()) {
        // Exactly two whole numbers and an x between: "1280x800x3" or "1280x800 " is no size.
        const std::string_view v = window;
        const size_t x = v.find('x');
        long w = 0, h = 0;
        // The test for a missing x comes first: npos + 1 would wrap to 0 and read the whole text
        // as the height. "1280x" leaves an empty height, which toLong refuses. Both sides may run
        // from 64 to 16384, ends included.
        if (x == std::string_view::npos || !toLong(v.substr(0, x), w) || !toLong(v.substr(x + 1), h) ||
            w < 64 || h < 64 || w > 16384 || h > 16384)
            return fail("--window needs a size such as 1280x800");
        o.width = static_cast<int>(w);
        o.height = static_cast<int>(h);
        o.windowGiven = true;
    }
    // The count, not the text, tells whether the option was given; without it netPath stays unset.
    if (cli.count("--net-path") > 0) o.netPath = netPath;
    // Drawing a frame needs the renderer, which a headless run does not have.
    if (o.headless && !o.screenshot.empty())
        return fail("--screenshot draws a frame, which --headless does not: leave out --headless");
    return true;
}
