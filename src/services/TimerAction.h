#pragma once
#include <functional>
#include <string>

// A callback that knows who made it: two actions made from the same object and method compare equal,
// so a command can be removed again without keeping a handle to it.
struct TimerAction {
    const void* target = nullptr;
    std::string method;
    std::function<void()> fn;

    TimerAction() = default;
    TimerAction(const void* target_, std::string method_, std::function<void()> fn_)
        : target(target_), method(std::move(method_)), fn(std::move(fn_)) {}

    bool operator==(const TimerAction& o) const { return target == o.target && method == o.method; }
    void operator()() const {
        if (fn) fn();
    }
};
