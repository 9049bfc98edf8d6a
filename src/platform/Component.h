#pragma once
#include "platform/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

class GameObject;
class Transform;
class Routine;
class Scene;

struct RoutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
};

// Something that lives on a game object and receives the frame's callbacks.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& o) : Object(o), mEnabled(o.mEnabled) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject* gameObject() const { return mGameObject; }
    Transform& transform() const;
    Scene* scene() const;

    bool enabled() const { return mEnabled; }
    void setEnabled(bool enabled);
    // Enabled and its object active through the whole parent chain, inside a scene.
    bool isActiveAndEnabled() const { return mOn; }

    template <class T> T* GetComponent() const;

    // Lifecycle, called by the scene.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Delayed calls by name, in seconds of game time. All of them are cancelled when the component is
    // disabled or destroyed.
    void Invoke(const std::string& name, float delay, std::function<void()> fn);
    void InvokeRepeating(const std::string& name, float delay, float interval, std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    // Routines run their first part at once and resume in the routines phase of later frames. They end
    // when the component is disabled or destroyed.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Cloning a live object copies its components through this. Components that can be cloned say so
    // with PLATFORM_CLONEABLE; the map points handles into the copy.
    virtual std::unique_ptr<Component> clone() const { return nullptr; }
    virtual void onCloned(const CloneMap&) {}

private:
    friend class GameObject;
    friend class Scene;
    GameObject* mGameObject = nullptr;
    bool mEnabled = true;
    bool mOn = false;
    bool mAwoken = false;
    bool mStarted = false;
    bool mDestroying = false;
};

#define PLATFORM_CLONEABLE(Type)                                                                             \
    std::unique_ptr<platform::Component> clone() const override {                                            \
        return std::make_unique<Type>(*this);                                                                \
    }

} // namespace platform
