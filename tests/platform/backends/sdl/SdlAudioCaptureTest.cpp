#include "platform/backends/sdl/SdlAudioCapture.h"
#include "platform/audio/TakeProcessing.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using platform::sdl::SdlAudioCapture;

namespace {
// Runs `body` in a child process with SDL's audio driver chosen by the environment, so that the choice
// cannot meet an SDL audio already started in this one. Returns the child's exit code.
int withDriver(const char* driver, int (*body)()) {
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}
} // namespace

// SDL's dummy driver has a microphone that hears silence: a take records, and the page would refuse it
// as nothing heard. The driver's thread hands samples over as it gets the processor: the test waits for
// a quarter of a second of them, and its minute only catches a driver that never hands any. A driver that
// does not start is no microphone, and a take is refused at once.
TEST(SdlAudioCapture, RecordsFromADeviceAndSaysWhenThereIsNone) {
    EXPECT_EQ(withDriver("dummy",
                         [] {
                             SdlAudioCapture mic;
                             if (!mic.available()) return 1;
                             std::string error;
                             if (!mic.start(error) || !mic.recording()) return 2;
                             std::vector<float> heard;
                             for (int i = 0; i < 6000 && heard.size() < size_t(SdlAudioCapture::kRate) / 4;
                                  ++i) {
                                 std::this_thread::sleep_for(std::chrono::milliseconds(10));
                                 const auto more = mic.read();
                                 heard.insert(heard.end(), more.begin(), more.end());
                             }
                             mic.stop();
                             if (heard.empty() || mic.recording()) return 3;
                             if (take_processing::process(heard, mic.sampleRate()).ok) return 4;
                             return 0;
                         }),
              0)
        << "1 no device, 2 not started, 3 nothing read, 4 silence kept";
    EXPECT_EQ(withDriver("no-such-driver",
                         [] {
                             SdlAudioCapture mic;
                             if (mic.available()) return 1;
                             std::string error;
                             if (mic.start(error) || error.empty()) return 2;
                             return 0;
                         }),
              0)
        << "1 a device, 2 started";
}
