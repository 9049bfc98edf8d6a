#include "platform/InstanceLock.h"

#include "platform/Log.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {
long readHolder(int fd) {
    char text[32] = {};
    const ssize_t n = pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return 0;
    char* end = nullptr;
    const long pid = std::strtol(text, &end, 10);
    return pid > 0 ? pid : 0;
}
} // namespace

InstanceLock::InstanceLock(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string path = folder + "/alifba.lock";
    mFd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (mFd < 0) {
        // A folder the game cannot write to is handled by the store (it plays in memory); a lock
        // that cannot be made must not keep the child from playing.
        Log::warning("The data folder cannot be locked - '" + path + "': " + std::strerror(errno));
        return;
    }
    if (::flock(mFd, LOCK_EX | LOCK_NB) != 0) {
        mHolder = readHolder(mFd);
        return;
    }
    mHeld = true;
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(mFd, 0) != 0 || ::pwrite(mFd, pid.data(), pid.size(), 0) < 0)
        Log::warning("The data folder's lock cannot say who holds it - '" + path + "'");
}

InstanceLock::~InstanceLock() {
    if (mFd >= 0) ::close(mFd);
}

bool InstanceLock::askHolderToShowItself() const {
    return mHolder > 0 && ::kill(static_cast<pid_t>(mHolder), SIGUSR1) == 0;
}

} // namespace platform
