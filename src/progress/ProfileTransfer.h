#pragma once
#include "platform/KeyValueStore.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class VoiceRecordings;

// Moves one child's progress to another device or profile as one self-describing JSON document: the
// format and game versions, the profile's stored facts by their key names (without the profile part),
// its letter tallies, and a SHA-256 checksum over all of it. Format 2 also carries the family's own
// recordings (base64 OGG by clip name) when the grown-up asks for them; without them an export is still
// written as format 1, which every older game reads. The import reads both.
//
// Import is all or nothing: a file that is too big, cut short, not an export, from a newer format,
// changed after export or holding a value out of range is refused with a message that says which, and
// the profile stays exactly as it was. A good file replaces the whole profile in one transaction.
class ProfileTransfer {
public:
    // The newest format this game reads; it writes it when recordings go along.
    static constexpr int kFormatVersion = 2;
    static constexpr int kPlainFormatVersion = 1;
    static constexpr const char* kFormatName = "alifba-profile";
    // Far above a real export (a few hundred kilobytes at the very most); anything bigger is not read.
    // With recordings: up to 309 clips of a few seconds, about 20 kB each in base64.
    static constexpr std::uintmax_t kMaxFileBytes = 32 * 1024 * 1024;
    // One recording's file.
    static constexpr size_t kMaxRecordingBytes = 1024 * 1024;
    using Recording = std::pair<std::string, std::string>; // the clip's name, the file's bytes

    struct Result {
        bool ok = false;
        std::string message; // what happened, with the file it happened to, as the log says it
        std::string shown;   // the same for the grown-up who asked, in their language
        std::string file;
    };

    // The export of `profileId` as JSON text; with `voices`, the family's recordings go along.
    static std::string Document(platform::KeyValueStore& store, int profileId,
                                const VoiceRecordings* voices = nullptr);
    // Writes the export into `file` (through a scratch file beside it, so a failure leaves nothing).
    static Result Export(platform::KeyValueStore& store, int profileId, const std::string& file,
                         const VoiceRecordings* voices = nullptr);
    // Recordings in the file go into `voices` (the data folder's when none is given); where the device
    // has its own recording of a clip, the device's is kept.
    static Result Import(platform::KeyValueStore& store, int profileId, const std::string& file,
                         VoiceRecordings* voices = nullptr);
    // Checks a document's text and turns it into the keys of `profileId`; returns why it is refused, or
    // "" when it is good.
    static std::string Check(const std::string& text, int profileId,
                             std::vector<platform::KeyValueStore::Entry>& entries);
    // The same, with the recordings it carries (their names checked, their bytes not yet decoded).
    static std::string Check(const std::string& text, int profileId,
                             std::vector<platform::KeyValueStore::Entry>& entries,
                             std::vector<Recording>& recordings);

    // The checksum a document's text must carry: of the whole document but its "checksum" member.
    static std::string Checksum(const std::string& documentText);

    // Whether the profile has any stored fact or tally (the start monsters every profile gets aside).
    static bool HasProgress(platform::KeyValueStore& store, int profileId);
    // The user's documents folder, else the home folder.
    static std::string ExportFolder();
    // A new file name in `folder` for an export of `profileId`, stamped with the local time.
    static std::string NewExportFile(const std::string& folder, int profileId);
    // The most recently written export in `folder`; empty when there is none.
    static std::string NewestExport(const std::string& folder);
    // The stored key's prefix of the profile's facts.
    static std::string FactPrefix(int profileId);
};
