/*
 * Points the standard error descriptor at a temporary file until release() restores it, so writes
 * that bypass stdio are caught too; a non-null mScratch marks a capture in progress.
 */
#include "platform/backends/sdl/StderrCapture.h"

#include <unistd.h>

namespace platform::sdl {

StderrCapture::StderrCapture() {
    std::fflush(stderr);
    mScratch = std::tmpfile();
    if (!mScratch) return;
    mSaved = dup(STDERR_FILENO);
    if (mSaved < 0 || dup2(fileno(mScratch), STDERR_FILENO) < 0) {
        if (mSaved >= 0) close(mSaved);
        mSaved = -1;
        std::fclose(mScratch);
        mScratch = nullptr;
    }
}

StderrCapture::~StderrCapture() {
    release();
}

std::string StderrCapture::release() {
    if (!mScratch) return {};
    std::fflush(stderr);
    dup2(mSaved, STDERR_FILENO);
    close(mSaved);
    mSaved = -1;
    std::string text;
    // The duplicated descriptor shares its file offset with mScratch, so the writes left it at the
    // end.
    std::rewind(mScratch);
    char chunk[512];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, mScratch)) > 0;)
        text.append(chunk, n);
    std::fclose(mScratch);
    mScratch = nullptr;
    return text;
}

} // namespace platform::sdl
