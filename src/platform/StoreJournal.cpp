/*
 * Decides from raw bytes, without opening the database, whether the journal beside a store file
 * belongs to it. Both headers are read and checked first, then page sizes and ids are compared.
 * Input that is too short or not recognised yields an empty result, which ends up as no conflict
 * reported. One running checksum goes from the journal's header through its frames, so they must
 * be read in order.
 */
#include "platform/StoreJournal.h"

#include <cstring>
#include <fstream>
#include <vector>

namespace platform {

namespace {

constexpr std::size_t kFileHeader = 100;
constexpr std::size_t kIdOffset = 60; // user_version in the database header
constexpr std::size_t kJournalHeader = 32;
constexpr std::size_t kFrameHeader = 24;

std::uint32_t bigEndian(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
std::uint32_t littleEndian(const unsigned char* p) {
    return (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
}

// The journal's running checksum over `n` bytes (a multiple of 8), in the byte order its magic names.
void checksum(const unsigned char* p, std::size_t n, bool big, std::uint32_t& s0, std::uint32_t& s1) {
    // Each sum feeds the other, so order matters: words 1 and 2 from zero sums give s0 = 1, then
    // s1 = 2 + 1 = 3. Overflow wraps, as unsigned arithmetic does.
    for (std::size_t i = 0; i + 8 <= n; i += 8) {
        s0 += (big ? bigEndian(p + i) : littleEndian(p + i)) + s1;
        s1 += (big ? bigEndian(p + i + 4) : littleEndian(p + i + 4)) + s0;
    }
}

} // namespace

std::optional<std::uint32_t> StoreJournal::fileId(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[kFileHeader];
    if (!in.read(reinterpret_cast<char*>(header), kFileHeader)) return std::nullopt;
    // The 16 bytes compared include the literal's terminating zero.
    if (std::memcmp(header, "SQLite format 3", 16) != 0) return std::nullopt;
    return bigEndian(header + kIdOffset);
}

std::optional<StoreJournal::Header> StoreJournal::journalHeader(const std::string& journal) {
    std::ifstream in(journal, std::ios::binary);
    unsigned char head[kJournalHeader];
    if (!in.read(reinterpret_cast<char*>(head), kJournalHeader)) return std::nullopt;
    const std::uint32_t magic = bigEndian(head);
    if (magic != 0x377f0682 && magic != 0x377f0683) return std::nullopt;
    // The low bit picks the byte order for checksum input only; the stored fields are read as
    // big-endian either way.
    const bool big = magic & 1;
    const std::uint32_t pageSize = bigEndian(head + 8);
    // A power of two shares no bit with its predecessor: 4096 & 4095 is 0, but 1000 & 999 is not.
    // The upper limit also bounds the frame buffer.
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1))) return std::nullopt;
    std::uint32_t s0 = 0, s1 = 0;
    checksum(head, 24, big, s0, s1);
    if (s0 != bigEndian(head + 24) || s1 != bigEndian(head + 28)) return std::nullopt;

    Header out{pageSize, std::nullopt};
    std::optional<std::uint32_t> pending; // the header in frames of a transaction not yet committed
    std::vector<unsigned char> frame(kFrameHeader + pageSize);
    while (in.read(reinterpret_cast<char*>(frame.data()), static_cast<std::streamsize>(frame.size()))) {
        // A frame of an older generation of the journal, or torn, ends what counts.
        if (std::memcmp(frame.data() + 8, head + 16, 8) != 0) break;
        // The sums continue from the previous frame, so a frame passes only if all before it did.
        // The salts and stored sums between these two ranges are left out.
        checksum(frame.data(), 8, big, s0, s1);
        checksum(frame.data() + kFrameHeader, pageSize, big, s0, s1);
        if (s0 != bigEndian(frame.data() + 16) || s1 != bigEndian(frame.data() + 20)) break;
        // Only page 1 carries the database header, so the id sits at 24 + 60 = 84 in its frame.
        if (bigEndian(frame.data()) == 1) pending = bigEndian(frame.data() + kFrameHeader + kIdOffset);
        // The id counts only once a commit frame follows, so an unfinished transaction at the end
        // cannot change the result.
        if (bigEndian(frame.data() + 4) != 0 && pending) out.id = pending; // a commit
    }
    return out;
}

std::optional<std::string> StoreJournal::foreignJournal(const std::string& file) {
    const auto journal = journalHeader(file + "-wal");
    const auto id = fileId(file);
    if (!journal || !id) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    unsigned char header[kFileHeader];
    in.read(reinterpret_cast<char*>(header), kFileHeader);
    std::uint32_t pageSize = (std::uint32_t{header[16]} << 8) | header[17];
    // 65536 does not fit the two-byte field, so the format stores it as 1.
    if (pageSize == 1) pageSize = 65536;
    if (journal->pageSize != pageSize)
        return "its pages are of " + std::to_string(journal->pageSize) + " bytes, the file's of " +
               std::to_string(pageSize);
    // An id of 0, or a journal without a committed page 1, leaves nothing to compare and is not a
    // conflict.
    if (*id != 0 && journal->id && *journal->id != *id)
        return "it belongs to store " + std::to_string(*journal->id) + ", the file is store " +
               std::to_string(*id);
    return std::nullopt;
}

} // namespace platform
