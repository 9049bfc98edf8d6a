#pragma once
#include <string>

namespace platform {

// One copy of the game per data folder: two copies on one store would each play over the other's
// progress. The lock is the operating system's on a file in the folder ("alifba.lock"), so a copy that
// crashed or was killed leaves nothing stuck behind: the next one takes the lock over.
class InstanceLock {
public:
    // Tries to take the lock of `folder`; held() says whether it was had.
    explicit InstanceLock(const std::string& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    bool held() const { return mHeld; }
    // Another copy holds it (a lock that could not be made at all is no one's: the game plays on).
    bool heldByAnother() const { return mFd >= 0 && !mHeld; }
    // The process that holds it when this copy could not take it (0 when unknown).
    long holder() const { return mHolder; }
    // Asks the copy that holds the lock to bring its window to the front; false when it cannot be asked.
    bool askHolderToShowItself() const;

private:
    int mFd = -1;
    bool mHeld = false;
    long mHolder = 0;
};

} // namespace platform
