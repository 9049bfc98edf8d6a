#pragma once
#include <algorithm>
#include <vector>

namespace platform {

// The enabled components of one kind that an engine system drives each frame. Components add themselves
// when enabled and leave when disabled; leaving during a pass only blanks the slot, so a callback that
// switches objects off cannot upset the loop that called it.
template <class T> class ActiveList {
public:
    static void add(T* item) { items().push_back(item); }
    static void remove(T* item) {
        for (auto& p : items())
            if (p == item) p = nullptr;
    }
    // Items added during the pass wait for the next one.
    template <class F> static void forEach(F&& fn) {
        auto& v = items();
        ++depth();
        const size_t n = v.size();
        for (size_t i = 0; i < n; ++i)
            if (T* p = v[i]) fn(*p);
        if (--depth() == 0) std::erase(v, nullptr);
    }
    static size_t size() {
        return static_cast<size_t>(std::count_if(items().begin(), items().end(), [](T* p) { return p; }));
    }

private:
    static std::vector<T*>& items() {
        static std::vector<T*> v;
        return v;
    }
    static int& depth() {
        static int d = 0;
        return d;
    }
};

} // namespace platform
