#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class AudioClip;
}

// A family's own recordings of the game's voice clips, one OGG file per clip under the data folder's
// "voices/", at the clip's name: <data folder>/voices/Words/بطة.ogg. They belong to the device, not to a
// profile: a parent's voice is the family's, heard by whichever child plays, as the music switch is.
// Only names of the pronunciation table are stored, so no name from a file or a typo leaves the folder.
class VoiceRecordings {
public:
    static constexpr const char* kFolder = "voices";

    struct Result {
        bool ok = false;
        std::string message; // for the grown-up and the log
    };

    // Empty: the data folder's "voices/" (at each use, as the data folder may be set late).
    explicit VoiceRecordings(std::string folder = "") : mFolder(std::move(folder)) {}

    std::filesystem::path folder() const;
    // The clip's name ("Words/بطة") of a resource path or a name; empty when it is no clip's.
    static std::string nameOf(const std::string& clipPathOrName);
    // The file a clip's recording is kept in; empty for a name that is no clip's.
    std::filesystem::path fileOf(const std::string& clipPathOrName) const;
    bool has(const std::string& clipPathOrName) const;
    // The names of every clip recorded, in order.
    std::vector<std::string> names() const;

    // The recording said in place of the clip at `clipPath`, or none. A recording that is empty, cut
    // short or does not decode is named once in the log and the shipped clip is said instead.
    std::shared_ptr<const platform::AudioClip> clip(const std::string& clipPath);

    // Stores a take as the clip's recording, through a scratch file beside it: a failure (the disk is
    // full) leaves the recording before it, or the shipped clip, as it was.
    Result keep(const std::string& clipPathOrName, const platform::AudioClip& take);
    // Back to the shipped clip.
    Result remove(const std::string& clipPathOrName);
    // The file's bytes, for an export; none when it cannot be read.
    std::optional<std::string> bytes(const std::string& name) const;
    // Stores a recording's file as it came in an import, after checking that it decodes.
    Result store(const std::string& name, const std::string& bytes);
    // Why the bytes are no recording ("" when they decode into sound).
    static std::string check(const std::string& bytes);

private:
    Result write(const std::string& name,
                 const std::function<bool(const std::filesystem::path&, std::string&)>& into);
    struct Cached {
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        std::shared_ptr<const platform::AudioClip> clip; // null: reported broken
    };
    std::string mFolder;
    std::map<std::string, Cached> mCache;
};
