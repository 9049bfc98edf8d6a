#pragma once
#include <functional>
#include <vector>

namespace platform {

// A list of callbacks a widget calls when something happens (a click, a new value).
template <class... Args> class UIEvent {
public:
    void AddListener(std::function<void(Args...)> fn) { mListeners.push_back(std::move(fn)); }
    void RemoveAllListeners() { mListeners.clear(); }
    size_t listenerCount() const { return mListeners.size(); }
    // A listener may add or remove listeners; the call goes to the ones present when it began.
    void Invoke(Args... args) const {
        auto copy = mListeners;
        for (auto& fn : copy)
            if (fn) fn(args...);
    }

private:
    std::vector<std::function<void(Args...)>> mListeners;
};

} // namespace platform
