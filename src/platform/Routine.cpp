/*
 * Runs coroutines in steps: each call to step() asks the stored condition and resumes the body
 * only when it holds. An awaited routine moves into its caller's promise, so stepping the
 * outermost one steps the whole chain, and destroying it frees the chain.
 */
#include "platform/Routine.h"

#include "platform/Log.h"

#include <exception>

namespace platform {

void Routine::promise_type::unhandled_exception() {
    // Rethrown only to learn its type. The routine then counts as done, so a caller awaiting it
    // goes on.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::error(std::string("A routine stopped on an error: ") + e.what());
    } catch (...) {
        Log::error("A routine stopped on an unknown error");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (mHandle) mHandle.destroy();
        mHandle = o.mHandle;
        o.mHandle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (mHandle) mHandle.destroy();
}

bool Routine::step() {
    if (done()) return true;
    auto& p = mHandle.promise();
    if (p.ready && !p.ready()) return false;
    // Cleared before resuming, because the body stores its next condition here; the old one also
    // points at the child freed next.
    p.ready = nullptr;
    p.child.reset();
    mHandle.resume();
    return done();
}

bool Routine::await_ready() {
    return step();
}

void Routine::await_suspend(Handle caller) {
    auto& p = caller.promise();
    // On the heap, so the pointer in the condition stays good.
    p.child = std::make_unique<Routine>(std::move(*this));
    Routine* child = p.child.get();
    p.ready = [child] { return child->step(); };
}

Wait NextFrame() {
    return Wait{[f = Time::frameCount()] { return Time::frameCount() > f; }};
}

Wait WaitSeconds(float seconds) {
    if (seconds <= 0) return NextFrame();
    // A hair of slack so that float game time summed from frame deltas lands on the wait it was asked for.
    return Wait{[until = Time::time() + seconds] { return Time::time() >= until - 1e-5f; }};
}

Wait WaitUntil(std::function<bool()> condition) {
    // An empty condition goes on at the next step.
    return Wait{std::move(condition)};
}

Wait WaitWhile(std::function<bool()> condition) {
    return Wait{[c = std::move(condition)] { return !c(); }};
}

} // namespace platform
