#pragma once
#include "platform/Time.h"

#include <coroutine>
#include <functional>
#include <memory>

namespace platform {

// A routine that resumes across frames, written as a C++20 coroutine:
//   Routine ShowTiles() { for (...) { show(i); co_await WaitSeconds{0.5f}; } }
// Start it with Component::StartCoroutine; it ends by itself or when its component goes away.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        std::function<bool()> ready; // what the routine waits for; empty means "go on now"
        std::unique_ptr<Routine> child;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : mHandle(h) {}
    Routine(Routine&& o) noexcept : mHandle(o.mHandle) { o.mHandle = {}; }
    Routine& operator=(Routine&& o) noexcept;
    ~Routine();

    bool valid() const { return static_cast<bool>(mHandle); }
    bool done() const { return !mHandle || mHandle.done(); }
    // Resumes when what it waits for is there; true once the routine has finished.
    bool step();

    // co_await another routine: it starts at once and the caller goes on when it has finished.
    bool await_ready();
    void await_suspend(Handle caller);
    void await_resume() {}

private:
    Handle mHandle;
};

// Something a routine can wait for.
struct Wait {
    std::function<bool()> ready;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) { h.promise().ready = std::move(ready); }
    void await_resume() {}
};

// The next frame's routines phase.
Wait NextFrame();
// Seconds of game time (scaled); zero or less waits one frame.
Wait WaitSeconds(float seconds);
Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);
// Anything with isDone(), such as a web request.
template <class R> Wait WaitFor(std::shared_ptr<R> request) {
    return Wait{[request] { return !request || request->isDone(); }};
}

} // namespace platform
