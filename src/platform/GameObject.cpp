/*
 * Keeps the ownership tree of scene objects: a parent holds its children through unique_ptr, while
 * the pointers back to the parent and the scene are plain. Attaching, detaching and reordering
 * move that unique_ptr between or within child lists, so an object keeps its address throughout.
 * Changes of activity, parent or components are then passed to the scene to refresh; outside a
 * scene that step is skipped.
 */
#include "platform/GameObject.h"

#include "platform/Scene.h"

#include <algorithm>

namespace platform {

GameObject::GameObject(std::string name_) : name(std::move(name_)) {}

GameObject::~GameObject() {
    // Children first, then components, so a component's destructor can still see its object.
    mChildren.clear();
    mComponents.clear();
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->mParent)
        if (!o->mActive) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (mActive == active) return;
    mActive = active;
    if (mScene) mScene->refresh(*this);
}

GameObject* GameObject::addChild(std::unique_ptr<GameObject> child) {
    GameObject* raw = child.get();
    raw->mParent = this;
    mChildren.push_back(std::move(child));
    // The whole subtree must know its scene before the refresh below. A move within one scene
    // skips this, since detach() leaves mScene as it was.
    if (raw->mScene != mScene) raw->setSceneRecursive(mScene);
    if (mScene) mScene->refresh(*raw);
    return raw;
}

GameObject* GameObject::createChild(std::string childName) {
    return addChild(create(std::move(childName)));
}

std::unique_ptr<GameObject> GameObject::detach() {
    if (!mParent) return nullptr;
    auto& siblings = mParent->mChildren;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    // Ownership is taken out first, as erasing a slot that still held the object would destroy it.
    // The caller must keep the result for the same reason.
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    mParent = nullptr;
    return self;
}

void GameObject::setSceneRecursive(Scene* scene) {
    mScene = scene;
    for (auto& c : mChildren)
        c->setSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (!newParent && mScene) newParent = &mScene->root();
    // Going under itself or its own descendant would make a cycle that no root owns.
    if (!newParent || newParent == mParent || newParent == this || newParent->isChildOf(this)) return;
    // Read before detach(), while the old parent still counts.
    Vec3 world = transform.position();
    auto self = detach();
    if (!self) return;
    newParent->addChild(std::move(self));
    if (worldPositionStays) transform.setPosition(world);
}

int GameObject::GetSiblingIndex() const {
    if (!mParent) return 0;
    auto& s = mParent->mChildren;
    return static_cast<int>(std::find_if(s.begin(), s.end(), [this](auto& c) { return c.get() == this; }) -
                            s.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (!mParent) return;
    auto& s = mParent->mChildren;
    int from = GetSiblingIndex();
    int to = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
    if (from == to) return;
    auto moving = std::move(s[from]);
    s.erase(s.begin() + from);
    // The index is the final place: in A B C D, moving A to 2 leaves B C D, then gives B C A D.
    s.insert(s.begin() + to, std::move(moving));
}

void GameObject::SetAsLastSibling() {
    // The size is one past the end; the clamp brings it back to the last place.
    SetSiblingIndex(mParent ? static_cast<int>(mParent->mChildren.size()) : 0);
}

bool GameObject::isChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = mParent; o; o = o->mParent)
        if (o == ancestor) return true;
    return false;
}

GameObject* GameObject::FindChild(std::string_view path, bool includeInactive) const {
    const GameObject* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        GameObject* next = nullptr;
        for (auto& c : at->mChildren)
            if (!c->mDestroying && c->name == part && (includeInactive || c->mActive)) {
                // The first match in sibling order is followed with no way back: with two children
                // "a", "a/b" looks only in the first.
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

Component* GameObject::attachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->mGameObject = this;
    mComponents.push_back(std::move(c));
    if (mScene) mScene->refreshComponent(*raw);
    return raw;
}

} // namespace platform
