#pragma once
#include "platform/GameObject.h"
#include "platform/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The one scene: the tree of objects, their lifecycle, delayed calls, routines and end-of-frame destruction.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The current engine's scene, for game code that finds objects by name.
    static Scene* current();

    // Top-level objects hang under this invisible root.
    GameObject& root() { return *mRoot; }
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    GameObject* add(std::unique_ptr<GameObject> object, GameObject* parent = nullptr);

    // Finds skip objects that are being destroyed; by default they also skip inactive ones.
    GameObject* Find(std::string_view nameOrPath, bool includeInactive = false) const;
    GameObject* FindWithTag(std::string_view tag, bool includeInactive = false) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag, bool includeInactive = false) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        return mRoot->GetComponentInChildren<T>(includeInactive);
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        return mRoot->GetComponentsInChildren<T>(includeInactive);
    }

    // A registered template by its resource path, or a copy of a live object with its components.
    GameObject* Instantiate(const std::string& templatePath, GameObject* parent = nullptr);
    GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);

    // Takes effect at the end of the frame; until then the object is no longer found.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Destroys everything now (used when the game shuts down or a test ends).
    void clear();

    // The frame's phases; the engine calls them in its fixed order.
    void runFixedUpdate();
    void runUpdate();
    void runInvokes();
    void runRoutines();
    void flushDestroyed();

    size_t routineCount() const;

    // Lifecycle bookkeeping, called by objects and components.
    void refresh(GameObject& top);
    void refreshComponent(Component& c);
    void addInvoke(Component& owner, const std::string& name, float delay, float interval,
                   std::function<void()> fn);
    void cancelInvokes(const Component& owner, const std::string* name);
    bool isInvoking(const Component& owner, const std::string& name) const;
    RoutineId startRoutine(Component& owner, Routine routine);
    void stopRoutine(RoutineId id);
    void stopRoutines(const Component& owner);

private:
    struct Invocation;
    struct RoutineEntry;
    void setOn(Component& c, bool on);
    void collectPass();
    void startPending();
    void runPass(void (Component::*callback)());
    void destroyNow(GameObject& object);

    std::unique_ptr<GameObject> mRoot;
    std::vector<Component*> mPass;
    std::vector<Ref<GameObject>> mPendingObjects;
    std::vector<Ref<Component>> mPendingComponents;
    std::vector<std::shared_ptr<Invocation>> mInvokes;
    std::vector<std::unique_ptr<RoutineEntry>> mRoutines;
    uint64_t mNextSeq = 1;
    // Components a copy left out, said once for each kind of object and component.
    std::set<std::string> mCloneLeftOutSaid;
};

} // namespace platform
