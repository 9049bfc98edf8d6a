#pragma once
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The language of everything a grown-up reads: the gate's question, the report, the export and import
// messages, the confirmations and the settings. A child's screens need no reading and stay as they are.
// The texts go through gettext: the English text is the message id, and the Arabic and French
// catalogues ("<folder>/<code>/LC_MESSAGES/alifba.mo") give the rest.
namespace grown_ups_language {

enum class Language { English, Arabic, French };

// "en", "ar", "fr".
std::string_view code(Language language);
// A language by its code or a locale name ("ar", "fr_FR.UTF-8", "ar_EG@latin"); none for a language the
// game has no catalogue of.
std::optional<Language> fromLocale(std::string_view locale);

// The language the desktop asks for: the first entry of LANGUAGE (a list separated by ':') that names
// one of ours, else the locale of messages (LC_ALL, else LC_MESSAGES, else LANG); English otherwise.
Language fromEnvironment(const std::function<const char*(const char*)>& getenv);

// Whether `file` is a catalogue gettext can read: its magic number, and every table and string inside
// the file. gettext itself passes a broken one over in silence.
bool readableCatalogue(const std::filesystem::path& file);

// Puts `wanted` in force with its catalogue from the first of `folders` that has one, and returns the
// language in force: English when no folder has the catalogue (a log line) or it is broken (a log line).
Language use(Language wanted, const std::vector<std::filesystem::path>& folders);
// The language in force; English until `use` is called.
Language current();
// Arabic is read right to left.
bool rightToLeft();

// The folders the catalogues are looked for in: "locale" in the asset folder (an installed game), then
// the build's own.
std::vector<std::filesystem::path> catalogueFolders();

} // namespace grown_ups_language

// A grown-up's text in the language in force; the text itself in English or when the catalogue has none.
std::string tr(const char* english);
// The same with "{1}", "{2}"... replaced by `values` in order, so that a translation can put them where
// its sentence needs them.
std::string tr(const char* english, std::initializer_list<std::string_view> values);
