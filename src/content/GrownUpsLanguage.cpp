/*
 * Chooses the language of the grown-ups' texts and translates them through gettext.
 * fromEnvironment works out which language is wanted, and use looks for its catalogue, validates
 * it, sets up gettext and records the result in the single value behind inForce. Both tr overloads
 * depend on that value, so they return English until use has succeeded with another language.
 */
#include "content/GrownUpsLanguage.h"

#include "platform/Log.h"
#include "platform/Resources.h"

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <libintl.h>

namespace grown_ups_language {

namespace {

constexpr const char* kDomain = "alifba";
#ifdef ALIFBA_LOCALE_DIR
constexpr const char* kBuiltLocale = ALIFBA_LOCALE_DIR;
#else
// A relative path, so this fallback is resolved against the working directory.
constexpr const char* kBuiltLocale = "locale";
#endif

Language& inForce() {
    static Language language = Language::English;
    return language;
}

// Builds the value byte by byte, so the host's own byte order does not matter. Bytes 2A 00 00 00
// give 42, and so do 00 00 00 2A with swapped set. The caller must make sure four bytes exist at
// `at`.
uint32_t word(const std::string& bytes, size_t at, bool swapped) {
    uint32_t w = 0;
    for (size_t i = 0; i < 4; ++i) {
        const auto b = static_cast<unsigned char>(bytes[at + (swapped ? 3 - i : i)]);
        w |= uint32_t(b) << (8 * i);
    }
    return w;
}

// Every string of a table of `count` (length, offset) pairs lies inside the file, its NUL included.
bool tableInside(const std::string& bytes, uint32_t table, uint32_t count, bool swapped) {
    // Has to come before the loop, because word does not check its index. The sums are done in 64
    // bits so that large values from a damaged file cannot wrap round and appear to fit.
    if (uint64_t(table) + uint64_t(count) * 8 > bytes.size()) return false;
    for (uint32_t i = 0; i < count; ++i) {
        const uint64_t length = word(bytes, table + 8 * i, swapped);
        const uint64_t offset = word(bytes, table + 8 * i + 4, swapped);
        // The extra one is for the NUL: length 5 at offset 100 needs at least 106 bytes, with the
        // NUL at byte 105.
        if (offset + length + 1 > bytes.size() || bytes[offset + length] != '\0') return false;
    }
    return true;
}

} // namespace

std::string_view code(Language language) {
    switch (language) {
    case Language::Arabic:
        return "ar";
    case Language::French:
        return "fr";
    case Language::English:
        break;
    }
    return "en";
}

std::optional<Language> fromLocale(std::string_view locale) {
    // Cuts at the first territory, charset or modifier mark, so "fr_FR.UTF-8" becomes "fr".
    // "C.UTF-8" becomes "C", which matches no language.
    const std::string_view name = locale.substr(0, locale.find_first_of("_.@"));
    for (Language l : {Language::English, Language::Arabic, Language::French})
        if (name == code(l)) return l;
    return std::nullopt;
}

Language fromEnvironment(const std::function<const char*(const char*)>& getenv) {
    const auto value = [&](const char* name) {
        const char* v = getenv(name);
        return std::string_view(v ? v : "");
    };
    std::string_view messages;
    // An empty variable counts as unset, so the search goes on to the next name.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (!(messages = value(name)).empty()) break;
    // gettext reads LANGUAGE only beside a locale other than C.
    if (messages != "C" && messages != "POSIX") {
        std::string_view list = value("LANGUAGE");
        // With "de:fr_FR:en", "de" matches nothing and "fr_FR" returns French before "en" is
        // tried. Empty entries are passed over the same way.
        while (!list.empty()) {
            const size_t colon = list.find(':');
            if (auto l = fromLocale(list.substr(0, colon))) return *l;
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
    }
    return fromLocale(messages).value_or(Language::English);
}

bool readableCatalogue(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The header is seven 32-bit words; this check makes the fixed-position reads below valid.
    if (bytes.size() < 28) return false;
    const uint32_t magic = word(bytes, 0, false);
    // The magic is read as little-endian, so finding it reversed means the file was written
    // big-endian and every later word must be swapped.
    if (magic != 0x950412de && magic != 0xde120495) return false;
    const bool swapped = magic == 0xde120495;
    // Revisions 0 and 1 only differ by what follows the tables.
    if (word(bytes, 4, swapped) >> 16 > 1) return false;
    const uint32_t count = word(bytes, 8, swapped);
    // Words 12 and 16 hold the positions of the original and the translated string tables, which
    // share one count.
    return tableInside(bytes, word(bytes, 12, swapped), count, swapped) &&
           tableInside(bytes, word(bytes, 16, swapped), count, swapped);
}

Language use(Language wanted, const std::vector<std::filesystem::path>& folders) {
    // Falls back to English first, so every early return below leaves tr working without a
    // catalogue.
    inForce() = Language::English;
    if (wanted == Language::English) return Language::English;
    const std::string name = std::string(code(wanted)) + "/LC_MESSAGES/" + kDomain + ".mo";
    std::error_code ec;
    for (const auto& folder : folders) {
        const auto file = folder / name;
        // The error_code overload does not throw, so a folder that cannot be examined is skipped
        // like one without the file.
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        if (!readableCatalogue(file)) {
            platform::Log::error("The catalogue " + file.string() +
                                 " is broken: the grown-ups' texts stay in English");
            // A broken catalogue ends the search; later folders are not tried.
            return Language::English;
        }
        // gettext reads LANGUAGE beside any locale but C; C.UTF-8 is always there and writes UTF-8.
        // Setting the locale again also drops the translations gettext has kept.
        ::setenv("LANGUAGE", std::string(code(wanted)).c_str(), 1);
        if (!std::setlocale(LC_MESSAGES, "C.UTF-8")) {
            platform::Log::error("No UTF-8 locale for messages: the grown-ups' texts stay in English");
            return Language::English;
        }
        // gettext is given the folder, not the file, and adds the language code, LC_MESSAGES and
        // domain itself, arriving at the path checked above.
        bindtextdomain(kDomain, folder.c_str());
        bind_textdomain_codeset(kDomain, "UTF-8");
        inForce() = wanted;
        platform::Log::info("The grown-ups' texts are in " + std::string(code(wanted)) + " from " +
                            file.string());
        return wanted;
    }
    platform::Log::info("No catalogue " + name + ": the grown-ups' texts stay in English");
    return Language::English;
}

Language current() {
    return inForce();
}

bool rightToLeft() {
    return inForce() == Language::Arabic;
}

std::vector<std::filesystem::path> catalogueFolders() {
    return {platform::Resources::root() / "locale", kBuiltLocale};
}

} // namespace grown_ups_language

std::string tr(const char* english) {
    if (grown_ups_language::current() == grown_ups_language::Language::English) return english;
    // The domain must match the one bound in use, or gettext would look up a different catalogue.
    return dgettext("alifba", english);
}

std::string tr(const char* english, std::initializer_list<std::string_view> values) {
    std::string text = tr(english);
    int n = 0;
    for (std::string_view value : values) {
        // Marks count from 1 in the order of the values: "{2} of {1}" with "10" and "3" gives "3
        // of 10". A value whose mark is absent from the text is left out.
        const std::string mark = "{" + std::to_string(++n) + "}";
        const size_t at = text.find(mark);
        if (at != std::string::npos) text.replace(at, mark.size(), value);
    }
    return text;
}
