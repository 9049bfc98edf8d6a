// The store opening a file of any bytes, with or without a journal beside it: the input is the database
// file, then, after the first "\n--wal--\n" in it, the journal. Whatever the bytes, the store opens
// (on the file, a fresh one beside a moved-aside copy, or in memory), reads, writes and reads back.
#include "platform/KeyValueStore.h"
#include "platform/Log.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
fs::path gDir;

void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<long>(bytes.size()));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::setEcho(false);
    // Every write of the store is synced to the disk; in memory that costs nothing.
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    gDir = base / ("alifba-fuzz-store-" + std::to_string(getpid()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::error_code ec;
    fs::remove_all(gDir, ec);
    fs::create_directories(gDir);
    const fs::path file = gDir / "progress.sqlite";
    const std::size_t mark = input.find("\n--wal--\n");
    writeFile(file, input.substr(0, mark));
    if (mark != std::string_view::npos) writeFile(file.string() + "-wal", input.substr(mark + 9));

    platform::Log::clear();
    {
        platform::KeyValueStore store(file.string());
        for (const char* key : {"stars", "name", "LastLevel", "Users", "k0", ""}) {
            store.GetInt(key, 7);
            store.GetFloat(key, 1.5f);
            store.GetString(key, "d");
            store.HasKey(key);
        }
        // Whatever was read, a write is then read back as written.
        if (store.SetInt("fuzz", 42) && store.GetInt("fuzz") != 42) std::abort();
        if (store.SetString("fuzz-s", "قمر") && store.GetString("fuzz-s") != "قمر") std::abort();
        store.Save();
    }
    fs::remove_all(gDir, ec);
    return 0;
}
