/*
 * Runs the content tool through the shell for tests, and reads and edits the files they work on.
 */
#include "support/ContentTool.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>

namespace testing_support {

ToolRun runContentTool(const std::string& args) {
    const std::string command = std::string(ALIFBA_CONTENT_EXE) + " " + args + " 2>&1";
    ToolRun r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buf;
    // Reads to the end of the output before pclose, since a child blocked on a full pipe would
    // never exit.
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe))
        r.out.append(buf.data(), n);
    const int raw = pclose(pipe);
    // A tool ended by a signal has no exit code, so it gives -1.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void replaceIn(const std::filesystem::path& p, const std::string& from, const std::string& to) {
    std::string text = readFile(p);
    const size_t at = text.find(from);
    // A failed ASSERT returns from this function only, leaving the file untouched; the calling
    // test goes on.
    ASSERT_NE(at, std::string::npos) << from << " in " << p;
    text.replace(at, from.size(), to);
    std::ofstream(p, std::ios::binary) << text;
}

} // namespace testing_support
