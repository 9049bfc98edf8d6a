#include "app/GameOptions.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>
#include <string_view>

namespace {

bool toLong(std::string_view s, long& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

bool takesValue(std::string_view a) {
    for (std::string_view o :
         {"--level", "--window", "--frames", "--screenshot", "--data-dir", "--net-path", "--tour",
          "--autoplay", "--autoplay-minigame", "--monkey", "--mistakes", "--seed"})
        if (a == o) return true;
    return false;
}

} // namespace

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
           "With --autoplay, --level N is the first level played.\n";
}

bool parseGameOptions(int argc, char** argv, GameOptions& o, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--help" || a == "-h") {
            o.help = true;
            return true;
        }
        std::string_view v;
        if (takesValue(a)) {
            // "--level --headless" is a missing value, not a level named "--headless".
            if (i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--"))
                return fail(std::string(a) + " needs a value");
            v = argv[++i];
        }
        long n = 0;
        if (a == "--export-profile" || a == "--import-profile") {
            // Two values: the profile and the file.
            if (i + 2 >= argc || std::string_view(argv[i + 2]).starts_with("--"))
                return fail(std::string(a) + " needs a profile and a file");
            if (!toLong(argv[i + 1], n) || n < 0 || n > 3)
                return fail(std::string(a) + " needs a profile from 0 to 3");
            (a == "--export-profile" ? o.exportProfile : o.importProfile) = static_cast<int>(n);
            (a == "--export-profile" ? o.exportFile : o.importFile) = argv[i + 2];
            i += 2;
        } else if (a == "--with-voices") {
            o.exportVoices = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--kiosk") {
            o.kiosk = true;
        } else if (a == "--trace-input") {
            o.traceInput = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--debug-open-all-levels") {
            o.debugOpenAllLevels = true;
        } else if (a == "--debug-add-all-monsters") {
            o.debugAddAllMonsters = true;
        } else if (a == "--debug-clear-store") {
            o.debugClearStore = true;
        } else if (a == "--autoplay" || a == "--autoplay-minigame" || a == "--monkey" || a == "--mistakes" ||
                   a == "--seed" || a == "--net-path") {
            // read by the autoplay and the level loader
        } else if (a == "--data-dir") {
            o.dataDir = v;
        } else if (a == "--tour") {
            o.tour = v;
        } else if (a == "--screenshot") {
            o.screenshot = v;
        } else if (a == "--frames") {
            if (!toLong(v, o.frames) || o.frames < 1) return fail("--frames needs a count above 0");
        } else if (a == "--level") {
            // Past the last level is fine: the game plays the last one.
            if (!toLong(v, n) || n < 0) return fail("--level needs a level index from 0");
            o.level = static_cast<int>(std::min<long>(n, std::numeric_limits<int>::max()));
        } else if (a == "--window") {
            // Exactly two whole numbers and an x between: "1280x800x3" or "1280x800 " is no size.
            const size_t x = v.find('x');
            long w = 0, h = 0;
            if (x == std::string_view::npos || !toLong(v.substr(0, x), w) || !toLong(v.substr(x + 1), h) ||
                w < 64 || h < 64 || w > 16384 || h > 16384)
                return fail("--window needs a size such as 1280x800");
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
            o.windowGiven = true;
        } else {
            return fail("unknown option " + std::string(a));
        }
    }
    // Drawing a frame needs the renderer, which a headless run does not have.
    if (o.headless && !o.screenshot.empty())
        return fail("--screenshot draws a frame, which --headless does not: leave out --headless");
    return true;
}
