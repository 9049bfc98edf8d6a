/*
 * Carries a profile's facts, letter tallies and voice recordings out to a JSON file and back.
 * Export has Document build the text and puts it in place through a scratch file. Import has Check
 * judge the complete file before the store is changed, then replaces the profile, brings old level
 * indexes up to date and adds the recordings last. Document leaves out tallies and recordings that
 * Check would refuse, so the limits on both sides must change together. Results carry an English
 * message for the log and a translated one to show.
 */
#include "progress/ProfileTransfer.h"

#include "content/GrownUpsLanguage.h"
#include "content/StoredFacts.h"
#include "content/VoiceRecordings.h"
#include "platform/Log.h"
#include "progress/CurriculumMigration.h"
#include "progress/JsonNesting.h"
#include "progress/LetterTallies.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <optional>
#include <sstream>
#include <system_error>

#ifndef ALIFBA_VERSION
// Used when the build defines no version. The text is written into the document for information;
// Check does not read it, although the checksum covers it.
#define ALIFBA_VERSION "0"
#endif

namespace fs = std::filesystem;
using nlohmann::json;
using Entry = platform::KeyValueStore::Entry;

namespace {

// NewExportFile writes names with this beginning and NewestExport searches for it, so changing it
// hides the exports already made.
constexpr const char* kFilePrefix = "alifba-profile-";

// Each byte becomes two lower-case digits, high half first: 0xAF gives "af". The 32 bytes of the
// digest make 64 characters.
std::string sha256(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

// The checksum covers the whole document but the checksum itself, in the library's one way of writing it.
std::string checksumOf(json document) {
    // `document` is a copy, so the caller keeps its field, and erasing an absent key does nothing:
    // Document can call this before the field exists and Check after. The compact dump sorts the
    // keys, so indentation and key order in the file do not matter. Broken UTF-8 is replaced here
    // just as in Document's own dump; otherwise the text read back would give another sum.
    document.erase("checksum");
    return "sha256:" + sha256(document.dump(-1, ' ', false, json::error_handler_t::replace));
}

// Limits what a refusal quotes from the file: a value of 100 bytes appears as its first 40 and
// three dots.
std::string shown(const json& value) {
    std::string text = value.dump();
    return text.size() > 40 ? text.substr(0, 40) + "..." : text;
}

// Why the fact `name` = `value` cannot be stored, or "" with `out` filled. The ranges are those of
// the stored facts themselves, so that whatever play stores comes back.
std::string checkFact(const std::string& name, const json& value,
                      std::variant<int, float, std::string>& out) {
    using stored_facts::Kind;
    // The table of stored facts decides which names may enter the store, so a new fact must be in
    // it before an export holding that fact can be imported.
    const stored_facts::Fact* fact = stored_facts::find(name);
    if (!fact)
        return "the game keeps no fact called \"" + (name.size() > 40 ? name.substr(0, 40) + "..." : name) +
               "\"";
    // The empty name is a fact of its own; its key is the bare profile prefix, so the message
    // needs other words for it.
    const std::string what = "the value of " + (name.empty() ? std::string("the last monster shown") : name);
    const auto bad = [&] { return what + " is out of range (" + shown(value) + ")"; };
    const auto inRange = [&](double v) { return std::isfinite(v) && v >= fact->low && v <= fact->high; };
    // The JSON type and the fact's kind must agree: 3 suits an Int fact and 3.0 does not. The
    // range is tested on the double first, because converting an oversized number straight to int
    // would change it unnoticed.
    if (value.is_number_integer() && fact->kind == Kind::Int) {
        const double v = value.get<double>();
        if (!inRange(v)) return bad();
        out = value.get<int>();
    } else if (value.is_number() && fact->kind == Kind::Float) {
        // Any JSON number is taken for a Float fact, so a plain 1 is stored as 1.0.
        const double v = value.get<double>();
        if (!inRange(v)) return bad();
        out = static_cast<float>(v);
    } else if (value.is_string() && (fact->kind == Kind::Digits || fact->kind == Kind::Text)) {
        const auto text = value.get<std::string>();
        // For texts, `low` and `high` bound the length in bytes.
        if (text.size() < fact->low || text.size() > fact->high) return bad();
        // Digits means the ten ASCII digits and nothing else; a sign or a blank is refused.
        if (fact->kind == Kind::Digits && text.find_first_not_of("0123456789") != std::string::npos)
            return bad();
        out = text;
    } else {
        return what + " is not of the kind the game keeps";
    }
    return "";
}

// Places the tally in the document as an object rather than as a text inside a text. Document
// calls it only for texts that decode has accepted.
json tallyJson(const std::string& encoded) {
    return json::parse(encoded, nullptr, false);
}

std::string base64(const std::string& bytes) {
    // Four characters for each three bytes begun, and one more for the zero byte the encoder
    // writes at the end. Four bytes need 4 * (6 / 3) + 1 = 9 places; the encoder returns 8, and
    // the resize drops the ninth.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
    out.resize(size_t(n));
    return out;
}

// The bytes of base64 text; none when it is not base64.
std::optional<std::string> unbase64(const std::string& text) {
    // Base64 with padding comes in groups of four, so another length means the text was cut or is
    // something else.
    if (text.size() % 4 != 0) return std::nullopt;
    // The decoder skips blanks at the ends by itself, which would upset the sizes worked out
    // below, so the alphabet is checked first.
    if (text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=") !=
        std::string::npos)
        return std::nullopt;
    std::string out(text.size() / 4 * 3, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    if (n < 0) return std::nullopt;
    // The block decoder counts the padding as bytes.
    size_t size = size_t(n);
    // "QQ==" decodes to a count of 3; its two padding signs bring that down to the one real byte.
    // An empty text gives empty bytes, which Check refuses separately.
    for (size_t i = text.size(); i > 0 && text[i - 1] == '=' && size > 0; --i)
        --size;
    out.resize(size);
    return out;
}

} // namespace

// The depth is measured first because checksumOf both copies and writes the value. An empty result
// stands for a text nested too deep.
std::string ProfileTransfer::Checksum(const std::string& documentText) {
    if (json_nesting::tooDeep(documentText)) return "";
    return checksumOf(json::parse(documentText, nullptr, false));
}

// The closing underscore keeps "U_1_" from matching the keys of profile 12.
std::string ProfileTransfer::FactPrefix(int profileId) {
    return "U_" + std::to_string(profileId) + "_";
}

std::string ProfileTransfer::Document(platform::KeyValueStore& store, int profileId,
                                      const VoiceRecordings* voices) {
    // Facts are written under their names without the prefix, so the document can be read into a
    // profile with another number.
    json facts = json::object();
    const std::string prefix = FactPrefix(profileId);
    for (const auto& entry : store.Entries(prefix)) {
        const std::string name = entry.key.substr(prefix.size());
        // Each alternative is written as its own JSON type, number or text, which is what
        // checkFact compares with the fact's kind.
        std::visit([&](const auto& v) { facts[name] = v; }, entry.value);
    }
    json letters = json::object();
    const std::string tallies = LetterTallies::prefix(profileId);
    // A tally that does not decode is left out: Check would refuse the entire file for it.
    for (const auto& entry : store.Entries(tallies))
        if (const auto* text = std::get_if<std::string>(&entry.value))
            if (LetterTallies::decode(*text)) letters[entry.key.substr(tallies.size())] = tallyJson(*text);
    // Recordings that cannot be read, are empty or exceed the limit are left out for the same
    // reason.
    json recordings = json::object();
    if (voices)
        for (const auto& name : voices->names())
            if (auto bytes = voices->bytes(name);
                bytes && !bytes->empty() && bytes->size() <= kMaxRecordingBytes)
                recordings[name] = base64(*bytes);
    json document = {{"format", kFormatName},         {"formatVersion", kPlainFormatVersion},
                     {"gameVersion", ALIFBA_VERSION}, {"profile", profileId},
                     {"facts", std::move(facts)},     {"letters", std::move(letters)}};
    // Only a document with recordings takes the higher format number. Without them it stays
    // readable to a game that knows just the plain format, since Check refuses numbers above its
    // own.
    if (!recordings.empty()) {
        document["formatVersion"] = kFormatVersion;
        document["voices"] = std::move(recordings);
    }
    // Must be the last field set, as a change after it would make the sum wrong.
    document["checksum"] = checksumOf(document);
    return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

// For callers that want only the store entries; the recordings are still checked, and a bad one
// refuses the file here too.
std::string ProfileTransfer::Check(const std::string& text, int profileId, std::vector<Entry>& entries) {
    std::vector<Recording> recordings;
    return Check(text, profileId, entries, recordings);
}

std::string ProfileTransfer::Check(const std::string& text, int profileId, std::vector<Entry>& entries,
                                   std::vector<Recording>& recordings) {
    // Both lists are filled as the checks go along, so after a refusal they may hold the part that
    // passed. They may be used only when the returned text is empty.
    entries.clear();
    recordings.clear();
    if (json_nesting::tooDeep(text))
        return "the file is not an export of the game (its values nest more than " +
               std::to_string(json_nesting::kMaxDepth) + " deep)";
    json document;
    try {
        // The throwing form of parse is used here because the exception tells at which byte the
        // parser gave up.
        document = json::parse(text);
    } catch (const json::parse_error& e) {
        // Running out of text where more must come is a file cut short; anything else is not an export.
        if (e.byte >= text.size() && text.find('{') != std::string::npos &&
            text.find('\0') == std::string::npos)
            return "the file is cut short";
        return "the file is not an export of the game";
    }
    // find is used only on an object; a list or a bare number takes the end iterator and is
    // refused with the same words as a foreign file.
    const auto format = document.is_object() ? document.find("format") : document.end();
    if (format == document.end() || !format->is_string() || format->get<std::string>() != kFormatName)
        return "the file is not an export of the game";
    const auto version = document.find("formatVersion");
    if (version == document.end() || !version->is_number_integer() || version->get<long long>() < 1)
        return "the file does not say its format";
    // Tested before the checksum and the contents, so a file from a newer game is named as such
    // and not reported as damaged.
    if (version->get<long long>() > kFormatVersion)
        return "the file is from a newer game (format " + std::to_string(version->get<long long>()) +
               "; this one reads format " + std::to_string(kFormatVersion) + ")";
    const auto checksum = document.find("checksum");
    if (checksum == document.end() || !checksum->is_string()) return "the file has no checksum";
    // Worked out from the parsed values, so a file that was merely indented anew still matches,
    // while a changed value does not.
    if (checksum->get<std::string>() != checksumOf(document))
        return "the checksum does not match: the file was changed after it was written";
    const auto facts = document.find("facts");
    const auto letters = document.find("letters");
    if (facts == document.end() || !facts->is_object() || letters == document.end() || !letters->is_object())
        return "the file has no facts or no letters";

    // Keys are built for the profile asked for; the number in the document's "profile" field is
    // not consulted.
    const std::string prefix = FactPrefix(profileId);
    for (const auto& [name, value] : facts->items()) {
        // The 0 is a placeholder that checkFact replaces with a value of the fact's own type.
        Entry entry{prefix + name, 0};
        if (std::string why = checkFact(name, value, entry.value); !why.empty()) return why;
        entries.push_back(std::move(entry));
    }
    for (const auto& [asked, tally] : letters->items()) {
        if (asked.empty() || asked.size() > 64) return "a letter's name is out of range";
        const auto decoded = tally.is_object() ? LetterTallies::decode(tally.dump()) : std::nullopt;
        if (!decoded) return "the tally of " + asked + " is out of range";
        // The tally is encoded afresh instead of storing the file's text, so fields that decode
        // does not know never reach the store.
        entries.push_back({LetterTallies::key(profileId, asked), LetterTallies::encode(*decoded)});
    }
    // Format 2: the family's recordings, by the names of the clips they stand for.
    if (const auto voices = document.find("voices"); voices != document.end()) {
        // Recordings belong to format 2, so a file that claims format 1 and has them contradicts
        // itself.
        if (version->get<long long>() < 2 || !voices->is_object())
            return "the file's recordings are not readable";
        for (const auto& [name, value] : voices->items()) {
            const std::string shownName = name.size() > 60 ? name.substr(0, 60) + "..." : name;
            // A name is accepted only if nameOf gives it back unchanged; one that nameOf would
            // alter is refused, not corrected.
            if (VoiceRecordings::nameOf(name) != name || name.empty())
                return "the file has a recording of \"" + shownName + "\", which is no clip of the game";
            const auto bytes = value.is_string() ? unbase64(value.get<std::string>()) : std::nullopt;
            if (!bytes || bytes->empty()) return "the recording of " + shownName + " is not readable";
            // The same limit Document applies, so a recording it wrote passes here.
            if (bytes->size() > kMaxRecordingBytes)
                return "the recording of " + shownName + " is far too big";
            recordings.emplace_back(name, *bytes);
        }
    }
    return "";
}

ProfileTransfer::Result ProfileTransfer::Export(platform::KeyValueStore& store, int profileId,
                                                const std::string& file, const VoiceRecordings* voices) {
    Result r;
    r.file = file;
    const std::string text = Document(store, profileId, voices);
    const fs::path target(file);
    // The scratch file lies in the target's folder, so the rename stays within one file system.
    // Its name ends in ".part", which NewestExport passes over if one is ever left behind.
    const fs::path scratch = target.string() + ".part";
    {
        std::ofstream out(scratch, std::ios::binary | std::ios::trunc);
        out << text;
        // Closed before the test, because buffered bytes may reach the disk only now and a full
        // disk shows up no earlier.
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(scratch, ignored);
            r.message = "cannot write into " + target.parent_path().string() + ": nothing was exported";
            r.shown = tr("cannot write into {1}: nothing was exported", {target.parent_path().string()});
            platform::Log::error("Export of profile " + std::to_string(profileId) + ": " + r.message);
            return r;
        }
    }
    std::error_code ec;
    // The target name appears only once the whole text is written; until then an earlier file of
    // that name is untouched.
    fs::rename(scratch, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(scratch, ignored);
        r.message = "cannot write " + file + " (" + ec.message() + "): nothing was exported";
        r.shown = tr("cannot write {1} ({2}): nothing was exported", {file, ec.message()});
        platform::Log::error("Export of profile " + std::to_string(profileId) + ": " + r.message);
        return r;
    }
    r.ok = true;
    const size_t carried = voices ? voices->names().size() : 0;
    r.message = "profile " + std::to_string(profileId) + " exported to " + file +
                (carried ? " with " + std::to_string(carried) + " recordings" : "");
    r.shown = tr("profile {1} exported to {2}", {std::to_string(profileId), file});
    if (carried) r.shown += " " + tr("with {1} recordings", {std::to_string(carried)});
    platform::Log::info(r.message);
    return r;
}

ProfileTransfer::Result ProfileTransfer::Import(platform::KeyValueStore& store, int profileId,
                                                const std::string& file, VoiceRecordings* voices) {
    Result r;
    r.file = file;
    // Common way out for each refusal: fills both messages, writes the log line and hands back the
    // result without setting `ok`.
    auto refuse = [&](const std::string& why) {
        r.message = file + " was not imported: " + why;
        // A reason with no value in it has a translation of its own.
        r.shown = tr("{1} was not imported: {2}", {file, tr(why.c_str())});
        platform::Log::error("Import into profile " + std::to_string(profileId) + ": " + r.message);
        return r;
    };
    std::error_code ec;
    // Also fails for a missing file, so that case ends here with the system's own reason.
    const auto size = fs::file_size(file, ec);
    if (ec) return refuse("it cannot be read (" + ec.message() + ")");
    // Checked before a byte is read: a huge file is never taken into memory.
    if (size > kMaxFileBytes) return refuse("it is far too big to be an export");
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    // Asks for exactly the size measured above; a file that has become shorter since then fails
    // the read.
    if (!in.read(text.data(), static_cast<std::streamsize>(size))) return refuse("it cannot be read");
    std::vector<Entry> entries;
    std::vector<Recording> recordings;
    if (std::string why = Check(text, profileId, entries, recordings); !why.empty()) return refuse(why);
    // Every recording must play before anything is stored.
    for (const auto& [name, bytes] : recordings)
        if (std::string why = VoiceRecordings::check(bytes); !why.empty())
            return refuse("the recording of " + name + " in it does not play (" + why + ")");
    // Facts and tallies are replaced in one call, so a refusal by the store leaves both as they
    // were.
    if (!store.Replace({FactPrefix(profileId), LetterTallies::prefix(profileId)}, entries))
        return refuse("the store could not take it; the profile is as it was");
    // An export of the first curriculum's levels counts in today's from now on.
    curriculum_migration::run(store, profileId);
    // Stands in when the caller passes no recordings object, so the file's recordings are still
    // put somewhere.
    VoiceRecordings dataFolderVoices;
    VoiceRecordings& into = voices ? *voices : dataFolderVoices;
    // The profile is already replaced at this point, so a recording that cannot be stored is
    // counted and reported but does not turn the import into a failure.
    size_t stored = 0, kept = 0, failed = 0;
    for (const auto& [name, bytes] : recordings) {
        // A recording made on this device is the family's latest word on that clip.
        if (into.has(name)) {
            ++kept;
            platform::Log::info("Import: this device's own recording of " + name + " is kept");
        } else if (into.store(name, bytes).ok) {
            ++stored;
        } else {
            ++failed;
        }
    }
    r.ok = true;
    r.message = file + " imported into profile " + std::to_string(profileId);
    if (stored) r.message += ", with " + std::to_string(stored) + " recordings";
    if (kept) r.message += "; " + std::to_string(kept) + " recordings of this device were kept";
    if (failed) r.message += "; " + std::to_string(failed) + " recordings could not be stored";
    // Put together from separately translated pieces, each added only when its count is above
    // zero.
    r.shown = tr("{1} imported into profile {2}", {file, std::to_string(profileId)});
    if (stored) r.shown += tr(", with {1} recordings", {std::to_string(stored)});
    if (kept) r.shown += tr("; {1} recordings of this device were kept", {std::to_string(kept)});
    if (failed) r.shown += tr("; {1} recordings could not be stored", {std::to_string(failed)});
    platform::Log::info(r.message);
    return r;
}

// Any fact not named as an exception below counts as progress, so a new fact that is only a
// setting needs an exception here.
bool ProfileTransfer::HasProgress(platform::KeyValueStore& store, int profileId) {
    // The start monsters are put into every profile as soon as it is chosen, and a grown-up sets how the
    // voice speaks to the child: neither is progress.
    for (const auto& entry : store.Entries(FactPrefix(profileId))) {
        const std::string name = entry.key.substr(FactPrefix(profileId).size());
        // Two tests are needed, since "MonsterReady_" does not begin with "Monster_".
        if (name.rfind("Monster_", 0) == 0 || name.rfind("MonsterReady_", 0) == 0 || name == "SpokenForm")
            continue;
        // Nor is the curriculum the level keys count in.
        if (name == "Curriculum") continue;
        return true;
    }
    // Without a telling fact, a single stored tally is enough, whether or not it can be decoded.
    return !store.Entries(LetterTallies::prefix(profileId)).empty();
}

// Tries the documents folder from the desktop settings, then "Documents" in home, then home
// itself.
std::string ProfileTransfer::ExportFolder() {
    const char* homeText = std::getenv("HOME");
    // An unset and an empty HOME are treated alike: the current folder takes its place.
    const std::string home = homeText && *homeText ? homeText : ".";
    std::error_code ec;
    // The folder the desktop names for documents, as written in the user's folder settings.
    const char* configText = std::getenv("XDG_CONFIG_HOME");
    const std::string config = configText && *configText ? configText : home + "/.config";
    std::ifstream dirs(config + "/user-dirs.dirs");
    for (std::string line; std::getline(dirs, line);) {
        const std::string key = "XDG_DOCUMENTS_DIR=\"";
        // Lines of any other shape are skipped. An empty line already fails the first test, so
        // back() is never called on it.
        if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
        // Takes what lies between the quotes, then replaces the five characters of "$HOME":
        // "$HOME/Texts" becomes home + "/Texts".
        std::string folder = line.substr(key.size(), line.size() - key.size() - 1);
        if (folder.rfind("$HOME", 0) == 0) folder = home + folder.substr(5);
        // A documents folder that is only home itself, or is missing, counts as none.
        if (fs::is_directory(folder, ec) && !fs::equivalent(folder, home, ec)) return folder;
    }
    if (fs::is_directory(home + "/Documents", ec)) return home + "/Documents";
    return home;
}

// Only chooses a name and creates nothing, so two calls before a file is written can give the same
// one.
std::string ProfileTransfer::NewExportFile(const std::string& folder, int profileId) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    // Local time, from year down to second, so that the names of one profile sort by age.
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = folder + "/" + kFilePrefix + std::to_string(profileId) + "-" + stamp;
    std::string file = base + ".json";
    std::error_code ec;
    // A second export within the same second gets "-2", the next "-3". If the file system reports
    // an error, exists gives false and the loop ends.
    for (int n = 2; fs::exists(file, ec); ++n)
        file = base + "-" + std::to_string(n) + ".json";
    return file;
}

// The newest by the file's time of change, not by the stamp in its name, and across all profiles,
// as the search leaves out the number. Empty when nothing matches or the folder cannot be opened.
std::string ProfileTransfer::NewestExport(const std::string& folder) {
    std::string newest;
    fs::file_time_type newestTime{};
    std::error_code ec;
    // The error-code forms do not throw; a failure while walking on ends the loop, and the best
    // file found so far is returned.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(kFilePrefix, 0) != 0 || it->path().extension() != ".json") continue;
        // Kept apart from the loop's own `ec`, so a file that cannot be examined is skipped and
        // the search goes on.
        std::error_code statError;
        if (!it->is_regular_file(statError)) continue;
        const auto time = it->last_write_time(statError);
        if (statError) continue;
        // Equal times are settled by the greater path, because a folder lists its files in no
        // fixed order.
        if (newest.empty() || time > newestTime || (time == newestTime && it->path().string() > newest)) {
            newest = it->path().string();
            newestTime = time;
        }
    }
    return newest;
}
