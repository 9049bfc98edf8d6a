#pragma once
#include <utility>

namespace testing_support {

// Overrides a static tuning value for as long as it lives and puts the old value back after, also when
// the test fails half-way, so no other test sees the override.
template <class T> class ScopedValue {
public:
    ScopedValue(T& slot, T value) : mSlot(&slot), mOld(std::exchange(slot, std::move(value))) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { restore(); }

    // The old value comes back now; later calls do nothing.
    void restore() {
        if (mSlot) *mSlot = std::move(mOld);
        mSlot = nullptr;
    }

private:
    T* mSlot;
    T mOld;
};

} // namespace testing_support
