#pragma once
#include "platform/EngineContext.h"

#include <algorithm>
#include <vector>

namespace platform {

// The enabled components of one kind that an engine system drives each frame, one list per engine.
// Components add themselves when enabled and leave when disabled; leaving during a pass only blanks the
// slot, so a callback that switches objects off cannot upset the loop that called it.
template <class T> class ActiveList {
public:
    static void add(T* item) { list().items.push_back(item); }
    static void remove(T* item) {
        for (auto& p : list().items)
            if (p == item) p = nullptr;
    }
    // Items added during the pass wait for the next one.
    template <class F> static void forEach(F&& fn) {
        List& l = list();
        ++l.depth;
        const size_t n = l.items.size();
        for (size_t i = 0; i < n; ++i)
            if (T* p = l.items[i]) fn(*p);
        if (--l.depth == 0) std::erase(l.items, nullptr);
    }
    static size_t size() {
        auto& v = list().items;
        return static_cast<size_t>(std::count_if(v.begin(), v.end(), [](T* p) { return p; }));
    }

private:
    struct List : EngineContext::ActiveListBase {
        std::vector<T*> items;
        int depth = 0;
    };
    static List& list() {
        static const size_t kind = EngineContext::newListKind();
        return EngineContext::current().activeList<List>(kind);
    }
};

} // namespace platform
