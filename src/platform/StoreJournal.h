#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// What the store needs to know of an SQLite file and its write-ahead journal before SQLite opens them:
// SQLite replays a journal beside the file whatever database wrote it, so a journal left there from
// another store would silently replace the progress with that store's.
//
// Each store carries a random id in its header (the user_version field). The id in the file's header
// and the id in the last committed copy of the header inside the journal must agree.
class StoreJournal {
public:
    // The id in the header of the database file, or none when the file has no header yet.
    static std::optional<std::uint32_t> fileId(const std::string& file);
    // The id in the last committed header the journal holds, and its page size; none when the journal
    // holds no committed header (or is not a journal at all).
    struct Header {
        std::uint32_t pageSize = 0;
        std::optional<std::uint32_t> id;
    };
    static std::optional<Header> journalHeader(const std::string& journal);
    // Why the journal beside `file` was written by another database, or none when it may be replayed.
    static std::optional<std::string> foreignJournal(const std::string& file);
};

} // namespace platform
