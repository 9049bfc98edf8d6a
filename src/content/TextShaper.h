#pragma once
#include <functional>
#include <string>

// The joined display form of a letter or word. The letter table installs its shaper here once it is
// loaded; the level model only asks for shaped text and caches it, so it needs nothing else of it.
// Until a shaper is installed, text shows as written.
class TextShaper {
public:
    using Fn = std::function<std::string(const std::string&)>;
    static void install(Fn shaper);
    static std::string Fix(const std::string& text);

private:
    static Fn& current();
};
