#pragma once
#include <cstdio>
#include <string>

namespace platform::sdl {

// Holds back what libraries print to standard error while it lives (the sound system's own complaints
// about a machine without a sound card), so that the game can put it into its log instead of the
// terminal. Without a scratch file to write into it holds nothing back.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Gives standard error back and returns what was written meanwhile (once; empty afterwards).
    std::string release();

private:
    std::FILE* mScratch = nullptr;
    int mSaved = -1;
};

} // namespace platform::sdl
