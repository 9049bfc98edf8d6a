#include "platform/DataFolder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    // The benchmarks play the game on a scratch data folder, never on the player's own progress.
    std::string data = (std::filesystem::temp_directory_path() / "alifba-bench-data-XXXXXX").string();
    if (!mkdtemp(data.data())) return 1;
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    platform::setDataFolderOverride(data + "/alifba");

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return 0;
}
