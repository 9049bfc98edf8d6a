#include "platform/KeyValueStore.h"

#include "platform/DataFolder.h"
#include "platform/EngineContext.h"
#include "platform/Log.h"
#include "platform/StoreJournal.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <optional>
#include <sqlite3.h>
#include <system_error>

namespace platform {

namespace {
// A second copy of the game holds the lock only for the length of one write; wait for it.
constexpr int kBusyTimeoutMs = 5000;
// Some busy states (a journal being recovered) return at once instead of waiting.
constexpr int kBusyRetries = 3;

// Indexed by the Type enum, so the order must stay Int, Float, String. The names are stored in the
// rows; renaming one would make the existing rows of that type unreadable.
const char* typeName(int type) {
    static const char* names[] = {"int", "float", "string"};
    return names[type];
}

// Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, or 3 *
// 256 + 11, and the mask leaves 11, SQLITE_CORRUPT.
bool isCorruptCode(int rc) {
    rc &= 0xff;
    return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

// Steps at most four times, with 50 ms between tries, on top of the connection's own busy timeout.
// The statement must be reset before it can start over; a reset keeps the bindings, so the retry
// runs with the same values.
int stepWithRetry(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    for (int i = 0; i < kBusyRetries && ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED); ++i) {
        sqlite3_reset(stmt);
        sqlite3_sleep(50);
        rc = sqlite3_step(stmt);
    }
    return rc;
}

// Why `file` cannot be a store although it is there (SQLite would wait for ever on a FIFO); none for a
// regular file, a link to one, or nothing yet.
std::optional<std::string> notAFile(const std::string& file) {
    if (file == ":memory:") return std::nullopt;
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (ec || status.type() == std::filesystem::file_type::not_found ||
        status.type() == std::filesystem::file_type::regular)
        return std::nullopt;
    return std::string("it is not a regular file; it is left alone");
}

// A failed write that says the file takes no writes now, rather than that something is wrong in it.
bool cannotWriteNow(int rc) {
    rc &= 0xff;
    return rc == SQLITE_FULL || rc == SQLITE_READONLY || rc == SQLITE_IOERR || rc == SQLITE_CANTOPEN ||
           rc == SQLITE_PERM;
}

long long nowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// While held, a write tries the file again at most this often; Save() always does.
constexpr long long kRetrySeconds = 20;

// The URI that opens `file` as a file nobody changes: read without a lock or a journal index, which
// a read-only folder cannot hold.
std::string immutableUri(const std::string& file) {
    std::string uri = "file:";
    for (const unsigned char c : file) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20) {
            static const char* hex = "0123456789ABCDEF";
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + "?immutable=1";
}

// Returns the slot by reference so that instance can fill it and setInstance can replace it.
std::unique_ptr<KeyValueStore>& instanceSlot() {
    return EngineContext::current().store;
}
} // namespace

// Only the member that type selects carries data; the others keep their defaults.
struct KeyValueStore::Value {
    Type type = Type::Int;
    long long i = 0;
    double f = 0;
    std::string s;
};

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) {
    bool corrupt = false;
    std::string error;
    if (auto why = notAFile(path_)) {
        error = *why;
    } else {
        if (open(path_, corrupt, error)) {
            persistent_ = true;
            // A file SQLite opened read-only (write-protected, immutable) would refuse every write.
            if (sqlite3_db_readonly(db_, "main") == 1) hold(db_, "the file is read-only");
            return;
        }
        if (corrupt) {
            moveAside(error);
            if (open(path_, corrupt, error)) {
                persistent_ = true;
                return;
            }
        }
        if (!corrupt && openReadOnlyCopy(error)) return;
    }
    Log::error("Cannot open the store '" + path_ + "': " + error +
               "; progress of this run is kept in memory only");
    if (!open(":memory:", corrupt, error)) Log::error("Cannot open a store in memory: " + error);
}

KeyValueStore::~KeyValueStore() {
    close();
}

std::string KeyValueStore::defaultPath() {
    return dataFolder() + "/progress.sqlite";
}

KeyValueStore& KeyValueStore::instance() {
    auto& slot = instanceSlot();
    if (!slot) slot = std::make_unique<KeyValueStore>(defaultPath());
    return *slot;
}

// The previous store is destroyed here and its connection closed, so references taken earlier from
// instance() must no longer be used. Passing null makes the next instance() open the default path
// again.
void KeyValueStore::setInstance(std::unique_ptr<KeyValueStore> store) {
    instanceSlot() = std::move(store);
}

bool KeyValueStore::open(const std::string& file, bool& corrupt, std::string& error) {
    close();
    corrupt = false;
    auto fail = [&](int rc) {
        corrupt = isCorruptCode(rc);
        error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        close();
        return false;
    };

    if (file != ":memory:")
        if (auto why = StoreJournal::foreignJournal(file)) moveJournalAside(file, *why);

    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // Until the file has passed the check, closing must not fold the journal into it: a broken store
    // goes aside exactly as it was found.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // The first read of the file is where SQLite notices a file that is not a database.
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) rc = stepWithRetry(check);
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        std::string verdict = text ? text : "";
        sqlite3_finalize(check);
        if (verdict != "ok") {
            corrupt = true;
            std::replace(verdict.begin(), verdict.end(), '\n', ' '); // one log line
            error = "quick_check says: " + verdict;
            close();
            return false;
        }
    } else {
        sqlite3_finalize(check);
        return fail(rc);
    }
    // A table "kv" of another shape (or a view) makes the file not a store: it goes aside untouched.
    if (!hasStoreShape(db_)) {
        corrupt = true;
        error = "it is not a store: its table \"kv\" has another shape";
        close();
        return false;
    }
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // WAL with a full sync at every commit: a commit that returned is on the disk, and a write
    // cut short leaves only a torn journal tail that SQLite ignores.
    if (file != ":memory:") {
        sqlite3_stmt* mode = nullptr;
        rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &mode, nullptr);
        if (rc == SQLITE_OK) rc = stepWithRetry(mode);
        if (rc == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mode, 0));
            if (!text || std::string(text) != "wal")
                Log::warning("The store '" + file + "' could not use a write-ahead journal (journal mode " +
                             (text ? text : "?") + ")");
        }
        sqlite3_finalize(mode);
        if (rc != SQLITE_ROW) return fail(rc);
    }
    const char* setup =
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)";
    for (int i = 0; i <= kBusyRetries; ++i) {
        rc = sqlite3_exec(db_, setup, nullptr, nullptr, nullptr);
        if ((rc & 0xff) != SQLITE_BUSY) break;
    }
    if (rc != SQLITE_OK) return fail(rc);
    // Without an id the store still works; only a journal of another database could go unnoticed.
    if (file != ":memory:" && !markStore())
        Log::warning("The store '" + file + "' could not be given its id: " + sqlite3_errmsg(db_));

    if (!prepareStatements()) return fail(sqlite3_errcode(db_));
    return true;
}

bool KeyValueStore::prepareStatements() {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&get_, "SELECT type, value FROM kv WHERE key = ?1"},
        {&set_, "INSERT INTO kv(key, type, value) VALUES(?1, ?2, ?3) "
                "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&delete_, "DELETE FROM kv WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM kv"},
    };
    for (const auto& [stmt, sql] : statements)
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) != SQLITE_OK)
            return false;
    return true;
}

bool KeyValueStore::openReadOnlyCopy(std::string& error) {
    // Read as it is, else as a file nobody changes (a read-only folder cannot hold the journal's index).
    sqlite3* file = nullptr;
    const auto readable = [&](const std::string& name, int flags) {
        if (sqlite3_open_v2(name.c_str(), &file, flags, nullptr) == SQLITE_OK) {
            sqlite3_stmt* check = nullptr;
            const bool ok =
                sqlite3_prepare_v2(file, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
                stepWithRetry(check) == SQLITE_ROW && sqlite3_column_text(check, 0) &&
                std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
            sqlite3_finalize(check);
            if (ok && hasStoreShape(file)) return true;
        }
        sqlite3_close(file);
        file = nullptr;
        return false;
    };
    if (!readable(path_, SQLITE_OPEN_READONLY) &&
        !readable(immutableUri(path_), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI))
        return false;
    const bool held = hold(file, error);
    sqlite3_close(file);
    return held;
}

bool KeyValueStore::hold(sqlite3* from, const std::string& why) {
    // Everything in the file, copied into memory, where play goes on.
    sqlite3* memory = nullptr;
    bool ok = sqlite3_open_v2(":memory:", &memory, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_backup* copy = sqlite3_backup_init(memory, "main", from, "main");
        ok = copy && sqlite3_backup_step(copy, -1) == SQLITE_DONE;
        if (copy) sqlite3_backup_finish(copy);
    }
    if (ok)
        ok = sqlite3_exec(memory,
                          "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, "
                          "value)",
                          nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        sqlite3_close(memory);
        return false;
    }
    close(); // the store's own connection: the file's when `from` is it
    db_ = memory;
    sqlite3_extended_result_codes(db_, 1);
    if (!prepareStatements()) return false;
    held_ = true;
    persistent_ = false;
    nextTry_ = nowSeconds() + kRetrySeconds;
    Log::error("The store '" + path_ + "' cannot be written (" + why +
               "): the progress in it is shown, and this run's progress is saved once it can be");
    return true;
}

bool KeyValueStore::tryToSave() {
    if (!held_) return true;
    if (sqlite3_get_autocommit(db_) == 0) return false; // not inside a change of many keys
    nextTry_ = nowSeconds() + kRetrySeconds;
    if (notAFile(path_)) return false;
    // What changed, read from memory before the file is opened beside it.
    std::vector<std::pair<std::string, std::optional<Value>>> changed;
    for (const auto& key : pending_) {
        Value v;
        changed.emplace_back(key, read(key, v) ? std::optional<Value>(v) : std::nullopt);
    }
    sqlite3* memory = db_;
    for (sqlite3_stmt** stmt : {&get_, &set_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    db_ = nullptr;
    bool corrupt = false;
    std::string error;
    bool ok = open(path_, corrupt, error) && sqlite3_db_readonly(db_, "main") == 0 && exec("BEGIN IMMEDIATE");
    if (ok) {
        if (pendingAll_) ok = sqlite3_exec(db_, "DELETE FROM kv", nullptr, nullptr, nullptr) == SQLITE_OK;
        for (const auto& [key, value] : changed) {
            if (!ok) break;
            if (value) {
                ok = put(key, *value);
            } else {
                sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
                ok = stepWithRetry(delete_) == SQLITE_DONE;
                sqlite3_reset(delete_);
                sqlite3_clear_bindings(delete_);
            }
        }
        ok = ok && exec("COMMIT");
        if (!ok) exec("ROLLBACK");
    }
    if (!ok) {
        close();
        db_ = memory;
        prepareStatements();
        return false;
    }
    sqlite3_close(memory);
    held_ = false;
    persistent_ = true;
    pendingAll_ = false;
    pending_.clear();
    Log::warning("The store '" + path_ + "' can be written again: this run's progress is saved");
    return true;
}

bool KeyValueStore::hasStoreShape(sqlite3* db) {
    sqlite3_stmt* find = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT type FROM sqlite_schema WHERE name = 'kv'", -1, &find, nullptr);
    if (rc == SQLITE_OK) rc = stepWithRetry(find);
    const auto* kind =
        rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(find, 0)) : nullptr;
    const bool exists = rc == SQLITE_ROW;
    const bool table = kind && std::string(kind) == "table";
    sqlite3_finalize(find);
    if (!exists) return true; // a fresh store: the table is made below
    if (!table) return false;
    // The shape every write relies on: the three columns in order and the key alone its primary key.
    // A table with the right names but no primary key reads, yet refuses every write ("ON CONFLICT ...
    // does not match"): it is no store either. (A NULL a store never writes is skipped row by row.)
    struct Column {
        const char* name;
        int pk;
    };
    constexpr Column kShape[] = {{"key", 1}, {"type", 0}, {"value", 0}};
    sqlite3_stmt* columns = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA table_info(kv)", -1, &columns, nullptr);
    size_t n = 0;
    bool same = rc == SQLITE_OK;
    while (same && (rc = stepWithRetry(columns)) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(columns, 1));
        same = n < std::size(kShape) && name && std::string(name) == kShape[n].name &&
               sqlite3_column_int(columns, 5) == kShape[n].pk;
        ++n;
    }
    sqlite3_finalize(columns);
    return same && n == std::size(kShape);
}

bool KeyValueStore::markStore() {
    // The id ties the file to its journal (see StoreJournal); a store from before ids gets one now.
    sqlite3_stmt* read = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &read, nullptr);
    if (rc == SQLITE_OK) rc = stepWithRetry(read);
    const long long id = rc == SQLITE_ROW ? sqlite3_column_int64(read, 0) : -1;
    sqlite3_finalize(read);
    // An id already in the file is kept. A failed read leaves -1 here, and rc then turns the
    // result into false.
    if (id != 0) return rc == SQLITE_ROW;
    std::uint32_t fresh = 0;
    // user_version is a signed 32-bit number and 0 means no id yet, so 0 and values above
    // 0x7fffffff are drawn again. 0x80000001 is rejected, while 0x12345678 is kept and written as
    // 305419896.
    while (fresh == 0 || fresh > 0x7fffffff)
        sqlite3_randomness(sizeof fresh, &fresh);
    const std::string set = "PRAGMA user_version = " + std::to_string(fresh);
    return sqlite3_exec(db_, set.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

void KeyValueStore::moveJournalAside(const std::string& file, const std::string& reason) {
    namespace fs = std::filesystem;
    const std::string aside =
        file + "-wal.foreign-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::error_code ec;
    fs::rename(file + "-wal", aside, ec);
    std::error_code ignored;
    // The index belongs to the journal: SQLite would trust it over the file.
    fs::remove(file + "-shm", ignored);
    if (ec)
        Log::error("The journal beside the store '" + file + "' is another database's (" + reason +
                   ") and could not be moved aside: " + ec.message());
    else
        Log::error("The journal beside the store '" + file + "' is another database's (" + reason +
                   "); it was kept aside as '" + aside + "' and the store opens without it");
}

// The statements go first, because sqlite3_close refuses to close a connection that still has
// some. Null statements are accepted, so this also works on a half-opened or already closed store.
void KeyValueStore::close() {
    for (sqlite3_stmt** stmt : {&get_, &set_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void KeyValueStore::moveAside(const std::string& reason) {
    namespace fs = std::filesystem;
    std::string aside = path_ + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    // Two corrupt files can turn up within one second, and a rename may replace an existing
    // target. The name gets "-2", then "-3" and so on until it is free.
    for (int n = 2; fs::exists(aside); ++n)
        aside = path_ + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr))) + "-" +
                std::to_string(n);
    std::error_code ec;
    fs::rename(path_, aside, ec);
    // When the main file could not be moved, its journal stays with it; separating them could lose
    // commits that exist only in the journal.
    if (ec) {
        Log::error("The store '" + path_ + "' is corrupt (" + reason + ") and could not be moved aside to '" +
                   aside + "': " + ec.message());
        return;
    }
    // The journal belongs to the broken file: it goes with it, so that it is never replayed into the
    // fresh store and the copy aside stays as it was.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (fs::exists(path_ + suffix, ignored)) fs::rename(path_ + suffix, aside + suffix, ignored);
    }
    Log::error("The store '" + path_ + "' is corrupt (" + reason + "); it was moved aside to '" + aside +
               "' and a fresh store starts");
}

// Returns true only for a row whose type name and stored kind agree; otherwise `out` is left as it
// came.
bool KeyValueStore::read(const std::string& key, Value& out) {
    if (!get_) return false;
    sqlite3_bind_text(get_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    int rc = stepWithRetry(get_);
    bool found = false;
    if (rc == SQLITE_ROW) {
        // Only a row as the store writes it is read; anything else (a NULL, a type name it never writes,
        // a value of another kind) is skipped, as if the key were missing.
        const auto* typeText = reinterpret_cast<const char*>(sqlite3_column_text(get_, 0));
        const std::string type = typeText ? typeText : "";
        const int stored = sqlite3_column_type(get_, 1);
        found = true;
        if (type == typeName(0) && stored == SQLITE_INTEGER) {
            out.type = Type::Int;
            out.i = sqlite3_column_int64(get_, 1);
        } else if (type == typeName(1) && (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER)) {
            out.type = Type::Float;
            // A whole number stored under the float type is accepted and converted, so 3 reads as
            // 3.0.
            out.f = sqlite3_column_double(get_, 1);
        } else if (type == typeName(2) && stored == SQLITE_TEXT) {
            out.type = Type::String;
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(get_, 1));
            // The length comes from the byte count, not from a terminator, so a string with zero
            // bytes inside comes back whole. The count is asked for after the text, since fetching
            // the text may convert the value.
            out.s.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(get_, 1)));
        } else {
            found = false;
            Log::error("The store '" + path_ + "' holds key '" + key + "' in a form it never writes (type " +
                       (typeText ? "'" + type + "'" : std::string("NULL")) + "); the key is skipped");
        }
    } else if (rc != SQLITE_DONE) {
        Log::error("Cannot read key '" + key + "' from the store '" + path_ + "': " + sqlite3_errmsg(db_));
    }
    // A SELECT left standing on its row keeps its read transaction open, which would hold back
    // checkpoints. The reset ends it; the bindings survive a reset and are cleared separately.
    sqlite3_reset(get_);
    sqlite3_clear_bindings(get_);
    return found;
}

// The caller binds the values first; `key` serves only the log line. No transaction is open around
// the statement, so SQLITE_DONE means that the change is committed.
bool KeyValueStore::run(sqlite3_stmt* stmt, const char* what, const std::string& key) {
    if (!stmt) return false;
    int rc = stepWithRetry(stmt);
    if (rc != SQLITE_DONE)
        Log::error(std::string("Cannot ") + what + " '" + key + "' in the store '" + path_ +
                   "': " + sqlite3_errmsg(db_));
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE;
}

bool KeyValueStore::put(const std::string& key, const Value& value) {
    if (!set_) return false;
    sqlite3_bind_text(set_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(set_, 2, typeName(static_cast<int>(value.type)), -1, SQLITE_STATIC);
    switch (value.type) {
    case Type::Int:
        sqlite3_bind_int64(set_, 3, value.i);
        break;
    case Type::Float:
        sqlite3_bind_double(set_, 3, value.f);
        break;
    case Type::String:
        sqlite3_bind_text(set_, 3, value.s.data(), static_cast<int>(value.s.size()), SQLITE_TRANSIENT);
        break;
    }
    const int rc = stepWithRetry(set_);
    sqlite3_reset(set_);
    sqlite3_clear_bindings(set_);
    return rc == SQLITE_DONE;
}

bool KeyValueStore::write(const std::string& key, const Value& value) {
    if (!held_) {
        if (put(key, value)) return true;
        // A file that stopped taking writes (the disk is full) is held in memory from here on; any
        // other failure is this write's own.
        const int rc = db_ ? sqlite3_extended_errcode(db_) : SQLITE_ERROR;
        const std::string why = db_ ? sqlite3_errmsg(db_) : "no store";
        // Inside a change of many keys the change is undone instead, all of it.
        const bool alone = db_ && sqlite3_get_autocommit(db_) != 0;
        if (!persistent_ || !alone || !cannotWriteNow(rc) || !hold(db_, why)) {
            Log::error("Cannot write key '" + key + "' in the store '" + path_ + "': " + why);
            return false;
        }
    }
    pending_.insert(key);
    const bool kept = put(key, value);
    if (nowSeconds() >= nextTry_) tryToSave();
    return kept && !held_;
}

int KeyValueStore::GetInt(const std::string& key, int defaultValue) {
    Value v;
    return read(key, v) && v.type == Type::Int ? static_cast<int>(v.i) : defaultValue;
}

bool KeyValueStore::SetInt(const std::string& key, int value) {
    Value v;
    v.type = Type::Int;
    v.i = value;
    return write(key, v);
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) {
    Value v;
    if (!read(key, v)) return defaultValue;
    if (v.type == Type::Float) return static_cast<float>(v.f);
    if (v.type == Type::Int) return static_cast<float>(v.i);
    return defaultValue;
}

bool KeyValueStore::SetFloat(const std::string& key, float value) {
    Value v;
    v.type = Type::Float;
    // Widening a float to double is exact, so GetFloat's cast back returns the very float that was
    // set.
    v.f = value;
    return write(key, v);
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) {
    Value v;
    return read(key, v) && v.type == Type::String ? v.s : defaultValue;
}

bool KeyValueStore::SetString(const std::string& key, const std::string& value) {
    Value v;
    v.type = Type::String;
    v.s = value;
    return write(key, v);
}

// A malformed row counts as missing here although it is still in the table; setting the key
// overwrites it.
bool KeyValueStore::HasKey(const std::string& key) {
    Value v;
    return read(key, v);
}

bool KeyValueStore::DeleteKey(const std::string& key) {
    if (!delete_) return false;
    if (held_) pending_.insert(key);
    sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return run(delete_, "delete key", key) && !held_;
}

bool KeyValueStore::DeleteAll() {
    if (held_) {
        pendingAll_ = true;
        pending_.clear();
    }
    return run(deleteAll_, "delete", "every key") && !held_;
}

bool KeyValueStore::CopyTo(const std::string& to) {
    if (!db_) return false;
    sqlite3* out = nullptr;
    int rc = sqlite3_open_v2(to.c_str(), &out, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        // The backup reads through the open connection, so it includes commits still in the
        // journal and also works for a store in memory.
        sqlite3_backup* copy = sqlite3_backup_init(out, "main", db_, "main");
        // -1 copies all pages in one step, and SQLITE_DONE is the success code. If the backup
        // could not start, the error is recorded on the destination connection.
        rc = copy ? sqlite3_backup_step(copy, -1) : sqlite3_errcode(out);
        if (copy) sqlite3_backup_finish(copy);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    // Copied before the close, because the text belongs to `out`. A failed open usually still
    // gives a handle that must be closed, and closing null does nothing.
    const std::string why = out ? sqlite3_errmsg(out) : sqlite3_errstr(rc);
    sqlite3_close(out);
    if (rc == SQLITE_OK) return true;
    Log::error("Cannot copy the store to '" + to + "': " + why);
    return false;
}

std::vector<KeyValueStore::Entry> KeyValueStore::Entries(const std::string& prefix) {
    std::vector<Entry> out;
    sqlite3_stmt* list = nullptr;
    if (!db_ || sqlite3_prepare_v2(db_, "SELECT key FROM kv WHERE substr(key, 1, ?2) = ?1 ORDER BY key", -1,
                                   &list, nullptr) != SQLITE_OK) {
        if (db_) Log::error("Cannot list the keys of the store '" + path_ + "': " + sqlite3_errmsg(db_));
        sqlite3_finalize(list);
        return out;
    }
    sqlite3_bind_text(list, 1, prefix.data(), static_cast<int>(prefix.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(list, 2, static_cast<int>(prefix.size()));
    std::vector<std::string> keys;
    while (stepWithRetry(list) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(list, 0));
        if (text) keys.emplace_back(text, static_cast<size_t>(sqlite3_column_bytes(list, 0)));
    }
    sqlite3_finalize(list);
    // Each row is read as a single key is, so that a row of a foreign form is skipped the same way.
    for (const auto& key : keys) {
        Value v;
        if (!read(key, v)) continue;
        if (v.type == Type::Int)
            out.push_back({key, static_cast<int>(v.i)});
        else if (v.type == Type::Float)
            out.push_back({key, static_cast<float>(v.f)});
        else
            out.push_back({key, v.s});
    }
    return out;
}

bool KeyValueStore::exec(const char* sql) {
    int rc = SQLITE_BUSY;
    for (int i = 0; i <= kBusyRetries && (rc & 0xff) == SQLITE_BUSY; ++i)
        rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK;
}

bool KeyValueStore::Replace(const std::vector<std::string>& prefixes, const std::vector<Entry>& entries) {
    if (!db_ || !delete_) return false;
    if (!exec("BEGIN IMMEDIATE")) {
        Log::error("Cannot begin a change of the store '" + path_ + "': " + sqlite3_errmsg(db_));
        return false;
    }
    bool ok = true;
    for (const auto& prefix : prefixes)
        for (const auto& old : Entries(prefix))
            ok = ok && DeleteKey(old.key);
    for (const auto& entry : entries) {
        if (!ok) break;
        if (const int* i = std::get_if<int>(&entry.value))
            ok = SetInt(entry.key, *i);
        else if (const float* f = std::get_if<float>(&entry.value))
            ok = SetFloat(entry.key, *f);
        else
            ok = SetString(entry.key, std::get<std::string>(entry.value));
    }
    if (ok && exec("COMMIT")) return true;
    Log::error("A change of the store '" + path_ + "' failed and was undone: " + sqlite3_errmsg(db_));
    exec("ROLLBACK");
    return false;
}

void KeyValueStore::Save() {
    if (held_) tryToSave();
    // Passive: never waits for a second copy of the game; the journal is already durable.
    if (db_ && persistent_)
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

} // namespace platform
