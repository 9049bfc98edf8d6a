#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Scene;

// A named, tagged node of the scene tree. It owns its children and its components.
class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    Transform transform{*this};

    bool activeSelf() const { return mActive; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Scene* scene() const { return mScene; }
    bool isDestroying() const { return mDestroying; }

    // Tree.
    GameObject* parent() const { return mParent; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return mChildren; }
    size_t childCount() const { return mChildren.size(); }
    GameObject* child(size_t index) const {
        return index < mChildren.size() ? mChildren[index].get() : nullptr;
    }
    // Adds a detached object (one made with `create`) as the last child; it wakes if this one is in a scene.
    GameObject* addChild(std::unique_ptr<GameObject> child);
    GameObject* createChild(std::string name);
    // Moves this object under another parent (null: the scene root). Keeps its world position if asked.
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    bool isChildOf(const GameObject* ancestor) const;

    // A direct child by name, or a path of names separated by '/'. Destroyed objects are not found.
    GameObject* FindChild(std::string_view nameOrPath, bool includeInactive = true) const;

    // Components.
    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attachComponent(std::move(c));
        return raw;
    }
    Component* attachComponent(std::unique_ptr<Component> c);
    const std::vector<std::unique_ptr<Component>>& components() const { return mComponents; }

    template <class T> T* GetComponent() const {
        for (auto& c : mComponents)
            if (!c->mDestroying)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : mChildren)
            if (!ch->mDestroying)
                if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->mParent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    // Made outside the scene, e.g. to build a template before it is added.
    static std::unique_ptr<GameObject> create(std::string name) {
        return std::make_unique<GameObject>(std::move(name));
    }

private:
    friend class Scene;
    template <class T> void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (mDestroying || (!includeInactive && !activeInHierarchy())) return;
        for (auto& c : mComponents)
            if (!c->mDestroying)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : mChildren)
            ch->collectInChildren<T>(out, includeInactive);
    }
    std::unique_ptr<GameObject> detach();
    void setSceneRecursive(Scene* scene);

    bool mActive = true;
    bool mDestroying = false;
    GameObject* mParent = nullptr;
    Scene* mScene = nullptr;
    std::vector<std::unique_ptr<GameObject>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
};

template <class T> T* Component::GetComponent() const {
    return mGameObject ? mGameObject->GetComponent<T>() : nullptr;
}

} // namespace platform
