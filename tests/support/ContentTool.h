#pragma once
#include <filesystem>
#include <string>

namespace testing_support {

// One run of the content tool (alifba-content) with its words, standard error folded into the output.
struct ToolRun {
    int status = -1; // the exit code; -1 when it did not exit
    std::string out;
};
ToolRun runContentTool(const std::string& args);

std::string readFile(const std::filesystem::path& p);
// Replaces the first `from` in the file with `to`; a test fails when there is none.
void replaceIn(const std::filesystem::path& p, const std::string& from, const std::string& to);

} // namespace testing_support
