/*
 * Keeps one OGG file per known clip and hands back its decoded sound. Names go through nameOf
 * first, so a resource path and a bare name reach the same file and an unknown name reaches none.
 * keep and store differ only in how they fill a scratch file; write gives both the same folder
 * creation, rename and cache handling. clip decodes on demand and remembers the outcome, good or
 * bad, until the file's time or size changes or a write or removal drops the entry.
 */
#include "content/VoiceRecordings.h"

#include "content/RecordableClips.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/audio/AudioClip.h"

#include <fstream>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
constexpr const char* kVoicePrefix = RecordableClips::kVoiceFolder;

// The scratch file lies in the target's own folder, so the rename in write stays on one file
// system. The process id keeps two running programs from writing to the same scratch file.
std::string scratchName(const fs::path& file) {
    return file.string() + ".part-" + std::to_string(getpid());
}

// Decodes a file's recording, or says why not.
std::string decodes(const fs::path& file, const std::string& name) {
    std::string error;
    // An empty return means success to the callers, so a failure that brings no text of its own
    // still needs some words here.
    if (!platform::AudioClip::fromFile(file, name, error))
        return error.empty() ? "it does not decode" : error;
    return "";
}
} // namespace

fs::path VoiceRecordings::folder() const {
    return mFolder.empty() ? fs::path(platform::dataFolder()) / kFolder : fs::path(mFolder);
}

std::string VoiceRecordings::nameOf(const std::string& clip) {
    // "Sounds/Voice/Words/بطة" and "Words/بطة" both become "Words/بطة"; whatever is left must be
    // in the table of recordable clips.
    const std::string name =
        clip.starts_with(kVoicePrefix) ? clip.substr(std::string(kVoicePrefix).size()) : clip;
    return RecordableClips::known(name) ? name : "";
}

fs::path VoiceRecordings::fileOf(const std::string& clip) const {
    const std::string name = nameOf(clip);
    if (name.empty()) return {};
    return folder() / (name + ".ogg");
}

bool VoiceRecordings::has(const std::string& clip) const {
    const fs::path file = fileOf(clip);
    // Taking the error code keeps the check from throwing: a folder that is missing or cannot be
    // read counts as no recording.
    std::error_code ec;
    return !file.empty() && fs::is_regular_file(file, ec);
}

std::vector<std::string> VoiceRecordings::names() const {
    std::vector<std::string> out;
    for (const auto& clip : RecordableClips::all())
        if (has(clip.name)) out.push_back(clip.name);
    return out;
}

std::shared_ptr<const platform::AudioClip> VoiceRecordings::clip(const std::string& clipPath) {
    const std::string name = nameOf(clipPath);
    if (name.empty()) return nullptr;
    const fs::path file = folder() / (name + ".ogg");
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    // No file is the usual case, not an error, so nothing is logged. Dropping the entry makes a
    // file that appears later be decoded afresh.
    if (ec) {
        mCache.erase(name);
        return nullptr;
    }
    const auto time = fs::last_write_time(file, ec);
    // The remembered clip may be null: a broken file that has not changed is neither decoded nor
    // logged again.
    if (auto it = mCache.find(name); it != mCache.end() && it->second.time == time && it->second.size == size)
        return it->second.clip;
    Cached cached{time, size, nullptr};
    std::string error;
    if (auto decoded = platform::AudioClip::fromFile(file, kVoicePrefix + name, error))
        cached.clip = decoded;
    else
        platform::Log::warning("Recording of '" + name + "' cannot be played (" + file.string() + ": " +
                               error + "): the game's own clip is said");
    mCache[name] = cached;
    return cached.clip;
}

VoiceRecordings::Result
VoiceRecordings::write(const std::string& name,
                       const std::function<bool(const fs::path&, std::string&)>& into) {
    Result r;
    const fs::path target = folder() / (name + ".ogg");
    std::error_code ec;
    // The parent is created, not just folder(), because a name such as "Words/بطة" has a folder of
    // its own.
    fs::create_directories(target.parent_path(), ec);
    if (ec) {
        r.message =
            "the recording of " + name + " cannot be stored (" + ec.message() + "): the game's voice stays";
        platform::Log::error("Recordings: " + r.message);
        return r;
    }
    const fs::path scratch = scratchName(target);
    std::string error;
    if (!into(scratch, error)) {
        fs::remove(scratch, ec);
        r.message = "the recording of " + name + " cannot be stored (" + error + "): the disk may be full";
        platform::Log::error("Recordings: " + r.message);
        return r;
    }
    // The target is touched only here, after the scratch file has been filled and has passed its
    // check, so each earlier failure leaves the old recording in place.
    fs::rename(scratch, target, ec);
    if (ec) {
        // The clean-up gets its own error code, as the message below still needs the rename's.
        std::error_code ignored;
        fs::remove(scratch, ignored);
        r.message = "the recording of " + name + " cannot be stored (" + ec.message() + ")";
        platform::Log::error("Recordings: " + r.message);
        return r;
    }
    // Time and size alone might not tell the new file from the old one if both match, so the entry
    // is dropped outright.
    mCache.erase(name);
    r.ok = true;
    r.message = "kept: the game now says " + name + " in your voice";
    platform::Log::info("Recordings: " + name + " stored in " + target.string());
    return r;
}

VoiceRecordings::Result VoiceRecordings::keep(const std::string& clip, const platform::AudioClip& take) {
    const std::string name = nameOf(clip);
    if (name.empty()) return {false, "the game has no clip called \"" + clip.substr(0, 60) + "\""};
    return write(name, [&](const fs::path& scratch, std::string& error) {
        if (!platform::AudioClip::write(scratch, take, error)) return false;
        // What was written is read back: a file the disk cut short is no recording.
        if (std::string why = decodes(scratch, name); !why.empty()) {
            error = why;
            return false;
        }
        return true;
    });
}

VoiceRecordings::Result VoiceRecordings::remove(const std::string& clip) {
    const std::string name = nameOf(clip);
    if (name.empty()) return {false, "the game has no clip called \"" + clip.substr(0, 60) + "\""};
    std::error_code ec;
    // Removing a file that is not there sets no error, so a clip without a recording also reports
    // success.
    fs::remove(folder() / (name + ".ogg"), ec);
    mCache.erase(name);
    if (ec) return {false, "the recording of " + name + " cannot be removed (" + ec.message() + ")"};
    platform::Log::info("Recordings: " + name + " is the game's own voice again");
    return {true, "the game's own voice says " + name + " again"};
}

std::optional<std::string> VoiceRecordings::bytes(const std::string& name) const {
    const fs::path file = fileOf(name);
    if (file.empty()) return std::nullopt;
    // A file that opens but holds nothing gives an empty string, not nullopt.
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return out;
}

namespace {
bool writeBytes(const fs::path& file, const std::string& bytes, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing flushes what is still buffered, so a full disk shows in the stream's state only
    // after this; the test must come last.
    out.close();
    if (!out) error = "it cannot be written";
    return bool(out);
}
} // namespace

VoiceRecordings::Result VoiceRecordings::store(const std::string& name, const std::string& bytes) {
    // Stricter than keep: only the bare name is accepted, not a resource path. The empty name
    // needs its own test because nameOf returns it unchanged.
    if (nameOf(name) != name || name.empty())
        return {false, "the game has no clip called \"" + name.substr(0, 60) + "\""};
    return write(name, [&](const fs::path& scratch, std::string& error) {
        if (!writeBytes(scratch, bytes, error)) return false;
        if (std::string why = decodes(scratch, name); !why.empty()) {
            error = why;
            return false;
        }
        return true;
    });
}

std::string VoiceRecordings::check(const std::string& bytes) {
    if (bytes.empty()) return "it is empty";
    std::error_code ec;
    const fs::path scratch =
        fs::temp_directory_path(ec) / ("alifba-recording-" + std::to_string(getpid()) + ".ogg");
    std::string error;
    if (ec || !writeBytes(scratch, bytes, error)) return "it cannot be checked (no scratch folder)";
    // The reason is held back until the scratch file is gone, so bytes that do not decode leave no
    // file behind either.
    std::string why = decodes(scratch, "check");
    fs::remove(scratch, ec);
    return why;
}
