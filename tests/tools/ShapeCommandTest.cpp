/*
 * Runs the shape command in-process and compares its exit status and captured standard output with
 * exact text. Each case goes through one helper that clears the log, captures the output and
 * resets the shaping state, so cases stay independent.
 */
#include "tools/ShapeCommand.h"

#include "content/RTL.h"
#include "platform/Log.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Result {
    int status;
    std::string out;
};

Result shape(std::vector<std::string> texts, std::optional<std::string> letters = std::nullopt) {
    platform::Log::clear();
    ::testing::internal::CaptureStdout();
    const int status = runShapeCommand(letters, texts);
    Result result{status, ::testing::internal::GetCapturedStdout()};
    // The reset comes after the run, so a letter table named by one case does not shape the text
    // of the next.
    RTL::Reset();
    return result;
}

} // namespace

TEST(ShapeCommand, PrintsEachTextShapedWithItsCodePoints) {
    const Result r = shape({"باب", "سلام"});
    EXPECT_EQ(r.status, 0);
    // Four letters give three code points in the second line, because lam and alef join into the
    // single FEFC.
    EXPECT_EQ(r.out, "\uFE91\uFE8E\u0628\tFE91 FE8E 0628\n"
                     "\uFEB3\uFEFC\u0645\tFEB3 FEFC 0645\n");
}

TEST(ShapeCommand, UsesTheLetterTableNamedOnTheCommandLine) {
    // The test table knows no seen: it stays as written, and the lam-alef after it starts afresh.
    const Result r = shape({"سلام"}, ALIFBA_TEST_DATA "/content/letters_fixture.xml");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "\u0633\uFEFB\u0645\t0633 FEFB 0645\n");
}

TEST(ShapeCommand, AMissingTablePrintsNothing) {
    const Result missing = shape({"باب"}, "/nonexistent/letters.xml");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_TRUE(platform::Log::contains("Letter table is missing - '/nonexistent/letters.xml'"));
}
