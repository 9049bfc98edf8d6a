#pragma once

namespace platform {

// The copy that holds the lock is asked to come to the front through SIGUSR1: after this, such a
// request sets a flag that takeShowRequest() returns (and clears) once per frame.
void listenForShowRequests();
bool takeShowRequest();

// SIGTERM and SIGINT (a logout, a shutdown, Ctrl-C) end a game in a window as its own quit does, kiosk
// or not: the frame loop stops at the next frame and everything is put away in order. A second signal
// ends it at once.
void listenForTermination();
bool terminationRequested();

} // namespace platform
