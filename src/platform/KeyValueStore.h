#pragma once
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The persistent key-value store that holds the children's progress, in one SQLite file.
//
// Every Set/Delete is its own committed transaction (WAL journal, synchronous=FULL), so a killed
// process or a power cut loses at most the write in flight and never leaves a broken file. A file
// that SQLite finds corrupt is moved aside as "<file>.corrupt-<unix time>" and a fresh store starts.
// A file that is a database but not a store (its table has another shape) goes aside the same way; a row
// the store never wrote (a NULL type, a text where a number belongs) is skipped with a log line. A
// journal left beside the file by another database is kept aside and the file opens without it.
// A second copy of the game on the same file waits for the lock rather than failing. A path that is
// not a regular file (a FIFO, a folder) is refused and left alone.
//
// A store that cannot be written (a read-only folder or file, a full disk) is still read: its rows
// are copied into memory, the progress in it shows, one log line says it cannot be saved, and the
// keys changed from then on are written into the file as soon as it takes writes again (tried at
// Save() and now and then at a write).
//
// Values keep the type they were set with. Reading a key as another type:
//  - an int read with GetFloat gives the int as a float (the number is the same);
//  - a float read with GetInt gives the default: truncating silently would hide a key mix-up;
//  - strings and numbers never convert into each other: the default is returned.
// A missing key, or a store that cannot be read, also gives the default.
//
// Main thread only: a store is one SQLite connection.
class KeyValueStore {
public:
    // Opens (or creates) the store at `path`. If the file cannot be opened at all, the store
    // falls back to memory for this run so the game goes on; the error is logged.
    explicit KeyValueStore(std::string path);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // "progress.sqlite" in the user's data folder (created if needed).
    static std::string defaultPath();

    // The one store the current engine uses; opened at defaultPath() on first use unless one was set.
    static KeyValueStore& instance();
    static void setInstance(std::unique_ptr<KeyValueStore> store);

    int GetInt(const std::string& key, int defaultValue = 0);
    bool SetInt(const std::string& key, int value);
    float GetFloat(const std::string& key, float defaultValue = 0.0f);
    bool SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "");
    // Setters and deletes return true once the change is committed to the disk; a failure is logged.
    bool SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key);
    bool DeleteKey(const std::string& key);
    bool DeleteAll();
    // A whole, consistent copy of the store in the file `to` (replaced if it exists); false after a log
    // line when it cannot be written. Wiping a child's progress keeps one of these beside it first.
    bool CopyTo(const std::string& to);
    // Every write is already committed; this folds the journal into the main file. A store held in
    // memory tries its file again here.
    void Save();

    // One stored key with its value, in the type it was set with.
    struct Entry {
        std::string key;
        std::variant<int, float, std::string> value;
        bool operator==(const Entry&) const = default;
    };
    // Every key that starts with `prefix` (rows the store never wrote are skipped), in key order.
    std::vector<Entry> Entries(const std::string& prefix);
    // In one transaction: every key that starts with one of `prefixes` goes, then `entries` are written.
    // Either all of it is committed or, after a log line, nothing changed and the result is false.
    bool Replace(const std::vector<std::string>& prefixes, const std::vector<Entry>& entries);

    const std::string& path() const { return path_; }
    // False when the store runs in memory because its file could not be opened or written.
    bool isPersistent() const { return persistent_; }
    // True while the file's rows are held in memory because the file takes no writes.
    bool isHeld() const { return held_; }

private:
    enum class Type { Int, Float, String };
    struct Value;

    bool open(const std::string& file, bool& corrupt, std::string& error);
    bool prepareStatements();
    bool openReadOnlyCopy(std::string& error);
    bool hold(sqlite3* from, const std::string& why);
    bool tryToSave();
    bool put(const std::string& key, const Value& value);
    void close();
    void moveAside(const std::string& reason);
    static bool hasStoreShape(sqlite3* db);
    bool markStore();
    static void moveJournalAside(const std::string& file, const std::string& reason);
    bool read(const std::string& key, Value& out);
    bool exec(const char* sql);
    bool write(const std::string& key, const Value& value);
    bool run(sqlite3_stmt* stmt, const char* what, const std::string& key);

    std::string path_;
    bool persistent_ = false;
    bool held_ = false;
    bool pendingAll_ = false;       // held: every key went, the file's too
    std::set<std::string> pending_; // held: keys changed since, to write into the file
    long long nextTry_ = 0;         // held: when a write tries the file again (seconds)
    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

} // namespace platform
