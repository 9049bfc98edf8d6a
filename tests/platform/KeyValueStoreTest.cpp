#include "platform/KeyValueStore.h"

#include "platform/Log.h"
#include "support/ScratchDir.h"

#include <chrono>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using platform::KeyValueStore;
using platform::Log;
namespace fs = std::filesystem;

namespace {

// Reads in binary so that the bytes can be compared exactly. A file that cannot be opened gives an
// empty string, the same as an empty file, so callers who care must check for existence
// themselves.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const std::string& path, const std::string& bytes) {
    // The stream is a temporary, so the file is flushed and closed by the end of this statement.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// What SQLite itself thinks of the file, read with a connection of its own.
std::string integrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    // Read-only, so a missing file is reported as a failure and not created as an empty database
    // that would pass.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        else
            verdict = sqlite3_errmsg(db);
        // Must come before the close, because sqlite3_close refuses a connection with an open
        // statement. The verdict was copied into a string first, as the column text dies with the
        // statement. Finalizing null does nothing.
        sqlite3_finalize(stmt);
    }
    // Runs after a failed open too, since SQLite usually hands out a handle even then that has to
    // be released.
    sqlite3_close(db);
    return verdict;
}

std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

class KeyValueStoreTest : public ::testing::Test {
protected:
    ScratchDir dir;
    // Uses dir in its initializer, so it has to stay declared after it. GoogleTest builds a new
    // fixture for each test.
    std::string path = dir.file("progress.sqlite");
};

} // namespace

TEST_F(KeyValueStoreTest, ValuesRoundTripAndMissingKeysGiveTheDefault) {
    KeyValueStore store(path);
    ASSERT_TRUE(store.isPersistent());
    EXPECT_EQ(store.GetInt("none"), 0);
    EXPECT_EQ(store.GetInt("none", -1), -1);
    EXPECT_EQ(store.GetFloat("none", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("none", "x"), "x");
    EXPECT_EQ(store.GetString("none"), "");

    for (int v : {0, 1, -1, INT_MIN, INT_MAX}) {
        EXPECT_TRUE(store.SetInt("U_2_LevelStars_4", v));
        EXPECT_EQ(store.GetInt("U_2_LevelStars_4"), v);
    }
    // The comparison is exact: 0.1f has no exact binary form, so it comes back equal just when
    // storing and loading lose no bits.
    for (float v : {0.0f, 0.1f, -3.75f, 1e-30f, 3.4e38f}) {
        EXPECT_TRUE(store.SetFloat("U_0_MonsterGageValue_3", v));
        EXPECT_EQ(store.GetFloat("U_0_MonsterGageValue_3"), v);
    }
    // The explicit length 3 keeps the zero byte inside the text; built from a plain literal the
    // string would end after "a". The last text would break out of a quoted SQL literal if values
    // were pasted into the statement.
    const std::string texts[] = {"", "Magnet", "حرف الباء", std::string("a\0b", 3), "'); DROP TABLE kv; --"};
    for (const std::string& v : texts) {
        EXPECT_TRUE(store.SetString("U_-1_Monster_3", v));
        EXPECT_EQ(store.GetString("U_-1_Monster_3"), v);
    }
    // Keys are data too: quotes and Arabic are just characters.
    store.SetInt("key ' \" ; --", 7);
    store.SetInt("مفتاح", 8);
    EXPECT_EQ(store.GetInt("key ' \" ; --"), 7);
    EXPECT_EQ(store.GetInt("مفتاح"), 8);
    EXPECT_FALSE(Log::contains("Cannot"));
}

TEST_F(KeyValueStoreTest, ReadingAsAnotherType) {
    KeyValueStore store(path);
    store.SetInt("i", 3);
    store.SetFloat("f", 2.5f);
    store.SetString("s", "12");
    EXPECT_EQ(store.GetFloat("i", -1), 3.0f); // same number
    EXPECT_EQ(store.GetInt("f", -1), -1);     // not truncated
    EXPECT_EQ(store.GetInt("s", -1), -1);     // text is not parsed
    EXPECT_EQ(store.GetFloat("s", -1), -1.0f);
    EXPECT_EQ(store.GetString("i", "d"), "d");
    EXPECT_EQ(store.GetString("f", "d"), "d");
    // Setting again with another type replaces the type as well.
    store.SetString("i", "now text");
    EXPECT_EQ(store.GetInt("i", -1), -1);
    EXPECT_EQ(store.GetString("i"), "now text");
}

TEST_F(KeyValueStoreTest, HasKeyDeleteKeyAndDeleteAll) {
    KeyValueStore store(path);
    store.SetInt("a", 1);
    // The stored 0.0f here and the empty string below equal the defaults of the getters, so HasKey
    // has to go by the presence of the row and not by its value.
    store.SetFloat("b", 0.0f);
    store.SetString("c", "");
    EXPECT_TRUE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));
    EXPECT_TRUE(store.HasKey("c")); // an empty string is still a value
    EXPECT_FALSE(store.HasKey("d"));

    EXPECT_TRUE(store.DeleteKey("a"));
    // Deleting an absent key counts as success.
    EXPECT_TRUE(store.DeleteKey("not there"));
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", 5), 5);
    EXPECT_TRUE(store.HasKey("b"));

    EXPECT_TRUE(store.DeleteAll());
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
    store.SetInt("a", 2); // still usable after a wipe
    EXPECT_EQ(store.GetInt("a"), 2);
}

TEST_F(KeyValueStoreTest, ValuesSurviveReopening) {
    {
        KeyValueStore store(path);
        store.SetInt("LastProfileId", 2);
        store.SetFloat("g", 0.25f);
        store.SetString("m", "Fire");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
        store.Save();
        // No Save follows this write, yet the value must be there after reopening: closing the
        // store is enough to keep it.
        store.SetInt("after save", 9);
    }
    KeyValueStore store(path);
    EXPECT_EQ(store.GetInt("LastProfileId"), 2);
    EXPECT_EQ(store.GetFloat("g"), 0.25f);
    EXPECT_EQ(store.GetString("m"), "Fire");
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.GetInt("after save"), 9);
    EXPECT_EQ(integrityCheck(path), "ok");
}

TEST_F(KeyValueStoreTest, FallsBackToMemoryWhenTheFileCannotBeOpened) {
    // SQLite creates a missing file but not a missing folder, so this open fails.
    KeyValueStore store(dir.file("no such folder/progress.sqlite"));
    EXPECT_FALSE(store.isPersistent());
    EXPECT_TRUE(Log::contains("Cannot open the store"));
    // Writes succeed in the memory fallback, so callers need no separate path for it.
    EXPECT_TRUE(store.SetInt("a", 4));
    EXPECT_EQ(store.GetInt("a"), 4);
}

// A full disk, made by a file size limit in a child process: the write that does not fit holds the
// store in memory, with one log line however many writes follow; what was stored stays readable, play
// goes on in memory, and once the disk takes writes again the run's progress is saved.
TEST_F(KeyValueStoreTest, AFullDiskHoldsTheStoreInMemoryUntilItCanBeSaved) {
    {
        KeyValueStore store(path);
        ASSERT_TRUE(store.SetInt("stars", 3));
        ASSERT_TRUE(store.SetString("name", "Larva"));
        store.Save();
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending the process
        rlimit limit{256 * 1024, RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(10);
        KeyValueStore store(path);
        if (!store.isPersistent()) _exit(11);
        if (store.SetString("big", std::string(1024 * 1024, 'x')) || !store.isHeld()) _exit(12);
        for (int i = 0; i < 50; ++i)
            store.SetInt("stars", 2);
        if (Log::count("cannot be written") != 1 || Log::contains("Cannot write key")) _exit(13);
        if (store.GetInt("stars") != 2 || store.GetString("name") != "Larva") _exit(14);
        store.Save(); // the disk is still full
        if (!store.isHeld()) _exit(15);
        limit.rlim_cur = RLIM_INFINITY;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(10);
        store.Save();
        if (store.isHeld() || !store.isPersistent()) _exit(16);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "10 limit, 11 open, 12 big write, 13 log, 14 read, 15 saved too early, 16 not saved";

    EXPECT_EQ(integrityCheck(path), "ok");
    KeyValueStore store(path);
    EXPECT_EQ(store.GetString("big").size(), 1024u * 1024);
    EXPECT_EQ(store.GetInt("stars"), 2);
    EXPECT_EQ(store.GetString("name"), "Larva");
}

// A store the game may read but not write, in a read-only folder or as a read-only file: its progress
// shows, play goes on in memory, one line says it cannot be saved, and the file stays as it was. (Run
// as an ordinary user: the superuser writes anything.)
TEST_F(KeyValueStoreTest, AStoreThatCannotBeWrittenStillShowsItsProgress) {
    for (const bool folder : {true, false}) {
        fs::remove_all(dir.file("ro"));
        fs::create_directory(dir.file("ro"));
        const std::string file = dir.file("ro/progress.sqlite");
        {
            KeyValueStore store(file);
            ASSERT_TRUE(store.SetInt("stage", 4));
            ASSERT_TRUE(store.SetString("monster", "Magnet"));
        }
        const std::string before = readFile(file);
        fs::permissions(folder ? dir.file("ro") : file,
                        folder ? fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                     fs::perms::others_exec
                               : fs::perms::owner_read | fs::perms::others_read);
        fs::permissions(dir.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
            Log::clear();
            KeyValueStore store(file);
            if (store.isPersistent() || !store.isHeld()) _exit(11);
            if (store.GetInt("stage") != 4 || store.GetString("monster") != "Magnet") _exit(12);
            for (int i = 0; i < 20; ++i)
                store.SetInt("stage", 5);
            store.Save();
            if (store.GetInt("stage") != 5) _exit(13);
            if (Log::count("cannot be written") != 1 || Log::contains("Cannot write key")) _exit(14);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        fs::permissions(dir.file("ro"), fs::perms::owner_all);
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0)
            << (folder ? "folder" : "file") << ": 10 user, 11 not held, 12 progress, 13 play, 14 log";
        EXPECT_EQ(readFile(file), before);
    }
}

// Something else in the store's place (here a FIFO, which SQLite would wait on for ever) is left alone.
TEST_F(KeyValueStoreTest, APathThatIsNoRegularFileIsRefused) {
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    KeyValueStore store(path);
    EXPECT_FALSE(store.isPersistent());
    EXPECT_TRUE(Log::contains("not a regular file"));
    EXPECT_TRUE(store.SetInt("a", 1));
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_TRUE(fs::is_fifo(path));
}

// How a store file can be broken: not a database at all, or a database with a page overwritten.
struct Damage {
    // Becomes the suffix of the test name, so it must stay within letters, digits and underscores
    // and be unique in the suite.
    const char* name;
    // Leaves a broken store at path. A plain function pointer is enough because the lambdas below
    // capture nothing.
    void (*apply)(const std::string& path);
};

class CorruptStoreTest : public KeyValueStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(CorruptStoreTest, IsMovedAsideAndAFreshStoreStarts) {
    GetParam().apply(path);
    // Taken before a store opens the path, as that opening moves the file away.
    const std::string before = readFile(path);
    const bool hadJournal = fs::exists(path + "-wal");
    const std::string journalBefore = hadJournal ? readFile(path + "-wal") : "";
    writeFile(dir.file("other.txt"), "keep me");

    {
        KeyValueStore store(path);
        EXPECT_TRUE(store.isPersistent());
        // One of the damages wrote a k0 beforehand; the fresh store must not carry it over.
        EXPECT_FALSE(store.HasKey("k0"));
        EXPECT_TRUE(store.SetInt("fresh", 1));
    }

    // The broken file is kept as it was, under a name that says so; nothing else went away.
    std::string aside;
    // The journal and the shared-memory file share the prefix when they move along, so they are
    // passed over to find the main file.
    for (const auto& name : filesIn(dir.path()))
        if (name.rfind("progress.sqlite.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos)
            aside = dir.file(name);
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(readFile(aside), before);
    if (hadJournal) {
        EXPECT_EQ(readFile(aside + "-wal"), journalBefore); // went along with its file
    }
    EXPECT_EQ(readFile(dir.file("other.txt")), "keep me");

    // Checked before the path is opened again below: one damaged file gives one report, and it is
    // the last line logged.
    ASSERT_EQ(Log::count("is corrupt"), 1u);
    const Log::Line& line = Log::lines().back();
    EXPECT_EQ(line.level, Log::Level::Error);
    EXPECT_NE(line.text.find("'" + path + "'"), std::string::npos) << line.text;
    EXPECT_NE(line.text.find("'" + aside + "'"), std::string::npos) << line.text;

    KeyValueStore store(path);
    EXPECT_EQ(store.GetInt("fresh"), 1);
    EXPECT_EQ(integrityCheck(path), "ok");
}

INSTANTIATE_TEST_SUITE_P(
    Damages, CorruptStoreTest,
    ::testing::Values(Damage{"Garbage",
                             [](const std::string& path) {
                                 std::string junk;
                                 for (int i = 0; i < 5000; ++i)
                                     junk += static_cast<char>((i * 37) % 251);
                                 writeFile(path, junk);
                                 // A journal left beside the garbage must not be
                                 // replayed into the fresh store.
                                 writeFile(path + "-wal", "not a journal");
                             }},
                      Damage{"OverwrittenPage",
                             [](const std::string& path) {
                                 {
                                     KeyValueStore store(path);
                                     for (int i = 0; i < 300; ++i)
                                         store.SetString("k" + std::to_string(i), std::string(400, 'x'));
                                 }
                                 std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
                                 f.seekp(4096 * 3);
                                 f << std::string(4096, '\xa5');
                             }},
                      Damage{"NotAStore",
                             [](const std::string& path) {
                                 // A sound database whose table is of another shape.
                                 sqlite3* db = nullptr;
                                 sqlite3_open(path.c_str(), &db);
                                 sqlite3_exec(db, "CREATE TABLE kv(x); INSERT INTO kv VALUES(1)", nullptr,
                                              nullptr, nullptr);
                                 sqlite3_close(db);
                             }},
                      Damage{"NoPrimaryKey",
                             [](const std::string& path) {
                                 // The right columns, but every write would be refused for ever.
                                 sqlite3* db = nullptr;
                                 sqlite3_open(path.c_str(), &db);
                                 sqlite3_exec(db,
                                              "CREATE TABLE kv(key TEXT, type TEXT, value);"
                                              "INSERT INTO kv VALUES('k0', 'int', 1)",
                                              nullptr, nullptr, nullptr);
                                 sqlite3_close(db);
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyValueStoreTest, RowsTheStoreNeverWroteAreSkippedAndTheRestIsRead) {
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // The same table, without the NOT NULL a store puts on the type.
        ASSERT_EQ(
            sqlite3_exec(db,
                         "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type TEXT, value);"
                         "INSERT INTO kv VALUES('null', NULL, 1), ('text-int', 'int', 'three'),"
                         "('num-string', 'string', 5), ('bool', 'bool', 1), ('blob', 'string', x'00ff'),"
                         "('null-value', 'float', NULL), ('stars', 'int', 3), ('name', 'string', 'Larva')",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(db);
    }
    for (int start = 0; start < 2; ++start) { // and again: the file is not damaged by being read
        // Clears the first pass's lines, so the second start has to report the odd rows anew.
        Log::clear();
        KeyValueStore store(path);
        EXPECT_TRUE(store.isPersistent());
        EXPECT_EQ(store.GetInt("stars"), 3);
        EXPECT_EQ(store.GetString("name"), "Larva");
        for (const char* key : {"null", "text-int", "num-string", "bool", "blob", "null-value"}) {
            EXPECT_FALSE(store.HasKey(key)) << key;
            EXPECT_EQ(store.GetInt(key, -1), -1) << key;
            EXPECT_EQ(store.GetString(key, "d"), "d") << key;
            EXPECT_TRUE(Log::contains("holds key '" + std::string(key) + "' in a form it never writes"))
                << key;
        }
        EXPECT_FALSE(Log::contains("is corrupt"));
    }
    // A name sorts ahead of longer names that begin with it, so the store file being first means
    // that it was not moved aside.
    EXPECT_EQ(filesIn(dir.path()).front(), "progress.sqlite");
    // A key so held can be written again, and then reads as written.
    KeyValueStore store(path);
    EXPECT_TRUE(store.SetInt("null", 4));
    EXPECT_EQ(store.GetInt("null"), 4);
}

TEST_F(KeyValueStoreTest, AJournalOfAnotherDatabaseIsKeptAsideAndTheProgressStays) {
    {
        KeyValueStore store(path);
        ASSERT_TRUE(store.SetInt("stars", 3));
    } // closed cleanly: no journal is left
    ASSERT_FALSE(fs::exists(path + "-wal"));
    {
        // Another store, its journal copied while it is open (its writes are all in it).
        const std::string other = dir.file("other.sqlite");
        KeyValueStore store(other);
        ASSERT_TRUE(store.SetInt("stars", 0));
        ASSERT_TRUE(store.SetString("name", "someone else"));
        // Copied while the other store is open because a clean close folds the journal into the
        // database and removes it.
        fs::copy_file(other + "-wal", path + "-wal");
    }
    Log::clear();
    {
        KeyValueStore store(path);
        // Replaying the foreign journal would show here as 0 stars and a "name" key.
        EXPECT_EQ(store.GetInt("stars"), 3);
        EXPECT_FALSE(store.HasKey("name"));
        EXPECT_TRUE(Log::contains("is another database's"))
            << (Log::lines().empty() ? "" : Log::lines()[0].text);
    }
    bool kept = false;
    for (const auto& name : filesIn(dir.path()))
        kept = kept || name.starts_with("progress.sqlite-wal.foreign-");
    EXPECT_TRUE(kept);
    EXPECT_EQ(integrityCheck(path), "ok");

    // The store's own journal, left by a killed process, is replayed as before.
    Log::clear();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        KeyValueStore store(path);
        // Ending through _exit skips the store's destructor, so the write stays in the journal as
        // it would after a kill.
        _exit(store.SetInt("stars", 5) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Confirms that a journal was left; without one the read below would say nothing about
    // replaying.
    ASSERT_TRUE(fs::exists(path + "-wal"));
    KeyValueStore store(path);
    EXPECT_EQ(store.GetInt("stars"), 5);
    EXPECT_FALSE(Log::contains("another database"));
}

// The child writes keys as fast as it can and tells the parent about every write that returned; it is
// killed mid-burst. Everything it was told about must be there, in a sound file.
TEST_F(KeyValueStoreTest, AcknowledgedWritesSurviveAKilledProcess) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        KeyValueStore store(path);
        // The bound is far above the 1500 writes the parent waits for, so the child should still
        // be writing when it is killed.
        for (int i = 0; i < 1000000; ++i) {
            // Long strings among the ints make the journal fold into the file during the burst.
            const bool ok = i % 2 ? store.SetString("s" + std::to_string(i), std::string(1000, 'a' + i % 26))
                                  : store.SetInt("i" + std::to_string(i), i);
            // The number goes out after the setter has returned true, so whatever the parent reads
            // was already reported as written.
            if (!ok || write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(1);
        }
        _exit(0);
    }
    // The parent must give up its copy of the write end, or the pipe would never report its end
    // and the draining loop below would hang.
    close(pipeFds[1]);

    int acked = -1, n = 0;
    // False at the end of the pipe or on a read error, which ends both loops below.
    auto readAck = [&] { return read(pipeFds[0], &n, sizeof n) == sizeof n; };
    while (acked < 1500 && readAck())
        acked = n;
    // SIGKILL cannot be caught, so the child gets no chance to close the store or finish a write.
    kill(child, SIGKILL);
    while (readAck())
        acked = n; // acknowledgements still in the pipe
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended before it was killed";
    ASSERT_GE(acked, 1500);

    EXPECT_EQ(integrityCheck(path), "ok");
    KeyValueStore store(path);
    EXPECT_FALSE(Log::contains("is corrupt"));
    int missing = 0;
    // Rebuilds what the child wrote from the index: 27 is odd, so "s27" holds 1000 times 'b' (27 %
    // 26 = 1), while "i28" holds 28. A write cut off before its acknowledgement may be present or
    // absent, so the loop stops at acked.
    for (int i = 0; i <= acked; ++i) {
        const bool present = i % 2
                                 ? store.GetString("s" + std::to_string(i)) == std::string(1000, 'a' + i % 26)
                                 : store.GetInt("i" + std::to_string(i), -1) == i;
        if (!present) ++missing;
    }
    EXPECT_EQ(missing, 0) << "of " << acked + 1 << " acknowledged writes";
}

TEST_F(KeyValueStoreTest, TwoCopiesOnOneFileBothWrite) {
    KeyValueStore first(path);
    KeyValueStore second(path);
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(first.SetInt("first" + std::to_string(i), i));
        EXPECT_TRUE(second.SetInt("second" + std::to_string(i), i));
    }
    // Each store sees the other's last write, so values cannot be served from a copy taken when
    // the file was opened.
    EXPECT_EQ(first.GetInt("second19"), 19);
    EXPECT_EQ(second.GetInt("first19"), 19);
    EXPECT_FALSE(Log::contains("Cannot"));
}

TEST_F(KeyValueStoreTest, AWriteWaitsForTheOtherCopysLock) {
    KeyValueStore store(path);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once instead of at the first write, and the row stays
    // uncommitted until the thread ends the transaction.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO kv VALUES('theirs', 'int', 5)", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    // Holds the lock for 300 ms while the main thread is inside SetInt; a store that gave up
    // sooner would fail the write.
    std::thread releaser([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    EXPECT_TRUE(store.SetInt("mine", 1)); // blocks until the other copy commits
    // The thread uses the connection, so it has to finish before the connection is closed.
    releaser.join();
    sqlite3_close(other);
    EXPECT_EQ(store.GetInt("mine"), 1);
    EXPECT_EQ(store.GetInt("theirs"), 5);
    EXPECT_FALSE(Log::contains("Cannot"));
}

TEST_F(KeyValueStoreTest, InstanceIsTheStoreThatWasSet) {
    auto own = std::make_unique<KeyValueStore>(path);
    // The address is taken before the move, which leaves own empty.
    KeyValueStore* raw = own.get();
    KeyValueStore::setInstance(std::move(own));
    EXPECT_EQ(&KeyValueStore::instance(), raw);
    KeyValueStore::instance().SetInt("x", 1);
    // Lets go of the shared store before the file is opened again, and keeps later tests from
    // finding an instance tied to this test's folder.
    KeyValueStore::setInstance(nullptr);
    EXPECT_EQ(KeyValueStore(path).GetInt("x"), 1);
}
