#pragma once
#include "platform/KeyValueStore.h"

#include <cstdint>
#include <string>
#include <vector>

// Moves one child's progress to another device or profile as one self-describing JSON document: the
// format and game versions, the profile's stored facts by their key names (without the profile part),
// its letter tallies, and a SHA-256 checksum over all of it.
//
// Import is all or nothing: a file that is too big, cut short, not an export, from a newer format,
// changed after export or holding a value out of range is refused with a message that says which, and
// the profile stays exactly as it was. A good file replaces the whole profile in one transaction.
class ProfileTransfer {
public:
    static constexpr int kFormatVersion = 1;
    static constexpr const char* kFormatName = "alifba-profile";
    // Far above a real export (a few hundred kilobytes at the very most); anything bigger is not read.
    static constexpr std::uintmax_t kMaxFileBytes = 4 * 1024 * 1024;

    struct Result {
        bool ok = false;
        std::string message; // what happened, with the file it happened to
        std::string file;
    };

    // The export of `profileId` as JSON text.
    static std::string Document(platform::KeyValueStore& store, int profileId);
    // Writes the export into `file` (through a scratch file beside it, so a failure leaves nothing).
    static Result Export(platform::KeyValueStore& store, int profileId, const std::string& file);
    static Result Import(platform::KeyValueStore& store, int profileId, const std::string& file);
    // Checks a document's text and turns it into the keys of `profileId`; returns why it is refused, or
    // "" when it is good.
    static std::string Check(const std::string& text, int profileId,
                             std::vector<platform::KeyValueStore::Entry>& entries);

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
