#include "platform/ProcessSignals.h"

#include <csignal>

namespace platform {

namespace {
// Set from signal handlers, so plain process-wide flags of the one type such a handler may write.
volatile std::sig_atomic_t sShowAsked = 0;
volatile std::sig_atomic_t sEndAsked = 0;

void onShowRequest(int) {
    sShowAsked = 1;
}
void onTermination(int) {
    sEndAsked = 1;
}

} // namespace

void listenForShowRequests() {
    struct sigaction action {};
    action.sa_handler = onShowRequest;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGUSR1, &action, nullptr);
}

bool takeShowRequest() {
    if (!sShowAsked) return false;
    sShowAsked = 0;
    return true;
}

void listenForTermination() {
    struct sigaction action {};
    action.sa_handler = onTermination;
    sigemptyset(&action.sa_mask);
    // A second signal finds the default again and ends the process at once.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool terminationRequested() {
    return sEndAsked != 0;
}

} // namespace platform
