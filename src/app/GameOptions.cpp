#include "app/GameOptions.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace {
bool toLong(const char* text, long& out) {
    std::string_view s(text);
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}
} // namespace

bool parseGameOptions(int argc, char** argv, GameOptions& o, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        const bool hasValue = i + 1 < argc;
        long n = 0;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--trace-input") {
            o.traceInput = true;
        } else if ((a == "--autoplay" || a == "--mistakes" || a == "--seed" || a == "--net-path") &&
                   hasValue) {
            ++i; // read by the autoplay and the level loader
        } else if (a == "--screenshot" && hasValue) {
            o.screenshot = argv[++i];
        } else if (a == "--frames" && hasValue) {
            if (!toLong(argv[++i], o.frames) || o.frames < 1) return fail("--frames needs a count above 0");
        } else if (a == "--level" && hasValue) {
            if (!toLong(argv[++i], n) || n < 0) return fail("--level needs a level index from 0");
            o.level = static_cast<int>(n);
        } else if (a == "--window" && hasValue) {
            if (std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) != 2 || o.width < 64 || o.height < 64)
                return fail("--window needs a size such as 1280x800");
        } else {
            return fail("unknown option " + std::string(a));
        }
    }
    return true;
}
