#pragma once
#include <memory>
#include <type_traits>
#include <unordered_map>

namespace platform {

// Base of everything a handle can point at. Each instance owns a token that its handles watch; the token
// dies with the instance, so a handle reads as empty once its target is gone.
class Object {
public:
    Object() : mLife(std::make_shared<Object*>(this)) {}
    // A copy is a new identity: handles to the original never see the copy.
    Object(const Object&) : mLife(std::make_shared<Object*>(this)) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    std::weak_ptr<Object*> lifeToken() const { return mLife; }

private:
    std::shared_ptr<Object*> mLife;
};

// A handle to a game object or component that empties when the target is destroyed.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : mToken(p ? p->lifeToken() : std::weak_ptr<Object*>{}), mPtr(p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}

    T* get() const { return mToken.expired() ? nullptr : mPtr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { *this = Ref(); }

private:
    std::weak_ptr<Object*> mToken;
    T* mPtr = nullptr;
};

// Maps objects of an original subtree to their copies while a live object is cloned, so that components
// can point their handles at the copy's own children instead of the original's.
class CloneMap {
public:
    void add(const Object* original, Object* copy) { mMap[original] = copy; }
    template <class T> void remap(Ref<T>& ref) const {
        T* p = ref.get();
        if (!p) return;
        auto it = mMap.find(p);
        if (it != mMap.end()) ref = Ref<T>(dynamic_cast<T*>(it->second));
    }

private:
    std::unordered_map<const Object*, Object*> mMap;
};

} // namespace platform
