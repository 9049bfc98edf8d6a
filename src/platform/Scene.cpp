/*
 * Keeps a tree of game objects under one unnamed root and drives their components: waking them,
 * switching them on and off, and running frame callbacks, delayed calls and routines. Destroy only
 * marks and queues; flushDestroyed does the freeing, so pointers gathered for a pass hold until
 * then. Whether a component runs is kept in mOn, which setOn changes, and switching it off also
 * drops its delayed calls and routines. Each update pass collects the components from the tree
 * anew, starts the new ones and then calls them back.
 */
#include "platform/Scene.h"

#include "platform/EngineContext.h"
#include "platform/Log.h"
#include "platform/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace platform {

// The handle tells whether the owner still lives; ownerKey is its bare address, meant for
// comparing and not to be followed, so entries can be matched without asking the handle.
struct Scene::Invocation {
    uint64_t seq;
    Ref<Component> owner;
    const Component* ownerKey;
    std::string name;
    // Game time in seconds, on the clock of Time::time().
    double due;
    float interval; // below zero: once
    std::function<void()> fn;
    bool cancelled = false;
};

struct Scene::RoutineEntry {
    uint64_t id;
    Ref<Component> owner;
    const Component* ownerKey;
    Routine routine;
    // Set while the routine is being stepped; an entry with it set is not erased, since that would
    // free a coroutine frame in use.
    bool running = false;
    bool stopped = false;
};

Scene* Scene::current() {
    return EngineContext::current().scene;
}

Scene::Scene() : mRoot(GameObject::create("")) {
    mRoot->mScene = this;
    EngineContext::current().scene = this;
}

Scene::~Scene() {
    // Done while this scene is still the current one, so OnDisable and OnDestroy can reach it
    // through current().
    clear();
    auto& context = EngineContext::current();
    // A scene made later may have taken the place already; it must keep it.
    if (context.scene == this) context.scene = nullptr;
}

GameObject* Scene::createObject(std::string name, GameObject* parent) {
    return add(GameObject::create(std::move(name)), parent);
}

GameObject* Scene::add(std::unique_ptr<GameObject> object, GameObject* parent) {
    return (parent ? parent : mRoot.get())->addChild(std::move(object));
}

namespace {
// Depth first, parents before children. An inactive object hides its whole subtree unless
// includeInactive is set, and one being destroyed hides it in either case.
template <class Pred> GameObject* findFirst(const GameObject& at, bool includeInactive, const Pred& pred) {
    for (auto& c : at.children()) {
        if (c->isDestroying() || (!includeInactive && !c->activeSelf())) continue;
        if (pred(*c)) return c.get();
        if (GameObject* f = findFirst(*c, includeInactive, pred)) return f;
    }
    return nullptr;
}
template <class Pred>
void findAll(const GameObject& at, bool includeInactive, const Pred& pred, std::vector<GameObject*>& out) {
    for (auto& c : at.children()) {
        if (c->isDestroying() || (!includeInactive && !c->activeSelf())) continue;
        if (pred(*c)) out.push_back(c.get());
        findAll(*c, includeInactive, pred, out);
    }
}
} // namespace

GameObject* Scene::Find(std::string_view path, bool includeInactive) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    // For "Board/Row/Tile" the first object named "Board" anywhere in the tree is the head, and
    // "Row/Tile" is looked up below it. Other objects named "Board" are not tried when that fails.
    GameObject* head =
        findFirst(*mRoot, includeInactive, [first](const GameObject& o) { return o.name == first; });
    if (!head || slash == std::string_view::npos) return head;
    return head->FindChild(path.substr(slash + 1), includeInactive);
}

GameObject* Scene::FindWithTag(std::string_view tag, bool includeInactive) const {
    return findFirst(*mRoot, includeInactive, [tag](const GameObject& o) { return o.tag == tag; });
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag, bool includeInactive) const {
    std::vector<GameObject*> out;
    findAll(
        *mRoot, includeInactive, [tag](const GameObject& o) { return o.tag == tag; }, out);
    return out;
}

GameObject* Scene::Instantiate(const std::string& templatePath, GameObject* parent) {
    auto built = Resources::buildTemplate(templatePath);
    if (!built) return nullptr;
    return add(std::move(built), parent);
}

namespace {
std::string readableTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter. When it fails,
    // the raw name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// Copies one object and what is below it, detached from the scene. It records each original with
// its copy in map and each new component in made, so that handles can be redirected once the whole
// tree exists.
std::unique_ptr<GameObject> cloneTree(const GameObject& src, CloneMap& map, std::vector<Component*>& made,
                                      std::set<std::string>& said) {
    auto copy = GameObject::create(src.name);
    map.add(&src, copy.get());
    copy->tag = src.tag;
    copy->SetActive(src.activeSelf());
    Transform& t = copy->transform;
    t.localPosition = src.transform.localPosition;
    t.localEulerAngles = src.transform.localEulerAngles;
    t.localScale = src.transform.localScale;
    t.size = src.transform.size;
    t.pivot = src.transform.pivot;
    for (auto& c : src.components()) {
        auto cc = c->clone();
        if (!cc) {
            // A developer's note, said once for each kind of object and component (the tutorial copies
            // its stones again and again): copies are often meant to be without a component (a stone's
            // ghost takes no touch), and nobody playing can do anything about it.
            const Component& left = *c;
            // The text starts inside a quote that the log line below opens. It is also the key in
            // said, so another object name or component type gets its own line.
            const std::string what = src.name + "' leaves out a component that cannot be copied (" +
                                     readableTypeName(typeid(left)) + ")";
            if (said.insert(what).second) Log::info("Clone of '" + what);
            continue;
        }
        map.add(c.get(), cc.get());
        made.push_back(copy->attachComponent(std::move(cc)));
    }
    for (auto& ch : src.children())
        if (!ch->isDestroying()) copy->addChild(cloneTree(*ch, map, made, said));
    return copy;
}
} // namespace

GameObject* Scene::Instantiate(const GameObject& original, GameObject* parent) {
    CloneMap map;
    std::vector<Component*> made;
    auto copy = cloneTree(original, map, made, mCloneLeftOutSaid);
    // Only after the full tree is copied, since a component may hold a handle to a sibling or
    // child copied later; and before the copy joins the scene.
    for (Component* c : made)
        c->onCloned(map);
    // Without a parent given, the copy becomes a sibling of the original, or goes under the root
    // if that has no parent either.
    return add(std::move(copy), parent ? parent : original.parent());
}

void Scene::Destroy(GameObject* object) {
    // The root itself cannot be destroyed, and an object already marked, alone or with its parent,
    // is not queued again.
    if (!object || object == mRoot.get() || object->mDestroying) return;
    struct Mark {
        static void run(GameObject& o) {
            o.mDestroying = true;
            for (auto& c : o.mChildren)
                run(*c);
        }
    };
    // The whole subtree is marked at once, so searches and passes skip it from now on, though it
    // is freed later.
    Mark::run(*object);
    mPendingObjects.emplace_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->mDestroying) return;
    component->mDestroying = true;
    mPendingComponents.emplace_back(component);
}

void Scene::destroyNow(GameObject& object) {
    // Everything in the subtree is switched off first, then told it is destroyed, then freed.
    std::vector<Ref<GameObject>> all;
    struct Collect {
        static void run(GameObject& o, std::vector<Ref<GameObject>>& out) {
            out.emplace_back(&o);
            for (auto& c : o.mChildren)
                run(*c, out);
        }
    };
    Collect::run(object, all);
    for (auto& o : all)
        if (o)
            for (size_t i = 0; i < o->mComponents.size(); ++i)
                setOn(*o->mComponents[i], false);
    for (auto& o : all)
        if (o)
            for (size_t i = 0; i < o->mComponents.size(); ++i) {
                Component& c = *o->mComponents[i];
                // OnDestroy goes only to a component that had its Awake, and the flag is cleared
                // first so that it comes once.
                if (c.mAwoken) {
                    c.mAwoken = false;
                    c.OnDestroy();
                }
            }
    // The parent gives up ownership here, and dropping it frees the object with all its children.
    if (auto self = object.detach()) self.reset();
}

void Scene::flushDestroyed() {
    // OnDisable and OnDestroy may destroy more, so rounds go on until both queues stay empty. Each
    // round moves a queue out first, which lets callbacks add to the member while the old list is
    // walked.
    while (!mPendingObjects.empty() || !mPendingComponents.empty()) {
        auto components = std::move(mPendingComponents);
        mPendingComponents.clear();
        for (auto& ref : components) {
            Component* c = ref.get();
            if (!c) continue;
            setOn(*c, false);
            if (c->mAwoken) {
                c->mAwoken = false;
                c->OnDestroy();
            }
            // The callbacks may have freed the component already; its pointer must not be used
            // then.
            if (!ref) continue;
            auto& list = c->mGameObject->mComponents;
            list.erase(std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }));
        }
        auto objects = std::move(mPendingObjects);
        mPendingObjects.clear();
        for (auto& ref : objects)
            if (ref) destroyNow(*ref);
    }
    std::erase_if(mInvokes, [](auto& i) { return i->cancelled || !i->owner; });
    // A running routine is left alone even if its owner is gone; runRoutines drops it later.
    std::erase_if(mRoutines, [](auto& e) { return (e->stopped || !e->owner) && !e->running; });
}

void Scene::clear() {
    // Repeated because an OnDestroy may put new objects under the root.
    while (!mRoot->mChildren.empty()) {
        for (auto& c : mRoot->mChildren)
            Destroy(c.get());
        flushDestroyed();
    }
    mInvokes.clear();
    mRoutines.clear();
    mPendingObjects.clear();
    mPendingComponents.clear();
}

// ---- lifecycle ----

void Scene::setOn(Component& c, bool on) {
    if (c.mOn == on) return;
    // Set before the callback, so a nested call with the same state returns at once instead of
    // calling back twice.
    c.mOn = on;
    if (on) {
        c.OnEnable();
    } else {
        c.OnDisable();
        // After OnDisable, so that calls and routines it starts itself are dropped as well.
        cancelInvokes(c, nullptr);
        stopRoutines(c);
    }
}

void Scene::refreshComponent(Component& c) {
    GameObject* o = c.mGameObject;
    bool active = o && o->mScene == this && !o->mDestroying && o->activeInHierarchy();
    if (active && !c.mAwoken && !c.mDestroying) {
        c.mAwoken = true;
        c.Awake();
        // Awake may have deactivated, moved or destroyed the object, so the earlier answer is no
        // longer good.
        active = o->mScene == this && !o->mDestroying && o->activeInHierarchy();
    }
    // Awake needs only an active object; being on also needs the component to be enabled. A
    // disabled component is thus woken but gets no OnEnable.
    setOn(c, active && c.mAwoken && c.mEnabled && !c.mDestroying);
}

void Scene::refresh(GameObject& top) {
    std::vector<Ref<GameObject>> objects;
    struct Collect {
        static void run(GameObject& o, std::vector<Ref<GameObject>>& out) {
            out.emplace_back(&o);
            for (auto& c : o.mChildren)
                run(*c, out);
        }
    };
    // The subtree is listed up front, as the callbacks may change it while it is walked. Handles
    // let objects and components freed meanwhile be skipped.
    Collect::run(top, objects);
    std::vector<Ref<Component>> comps;
    for (auto& o : objects) {
        if (!o) continue;
        comps.clear();
        for (auto& c : o->mComponents)
            comps.emplace_back(c.get());
        for (auto& c : comps)
            if (c) refreshComponent(*c);
    }
}

void Scene::collectPass() {
    mPass.clear();
    struct Collect {
        static void run(GameObject& o, std::vector<Component*>& out) {
            // An inactive object ends the walk for its whole subtree. Components that are off are
            // still collected, since one may be switched on before its turn in the pass.
            if (!o.mActive || o.mDestroying) return;
            for (auto& c : o.mComponents)
                out.push_back(c.get());
            for (auto& c : o.mChildren)
                run(*c, out);
        }
    };
    Collect::run(*mRoot, mPass);
}

// Objects are only freed in flushDestroyed, so the raw pointers of a pass stay valid through it.
void Scene::startPending() {
    for (Component* c : mPass)
        if (c->mOn && !c->mStarted) {
            c->mStarted = true;
            c->Start();
        }
}

void Scene::runPass(void (Component::*callback)()) {
    // Every component that is on at this point gets Start before the first callback runs, so an
    // Update can count on the Start of the others. Objects added during the pass wait for the next
    // one.
    collectPass();
    startPending();
    for (Component* c : mPass) {
        if (!c->mOn) continue;
        if (!c->mStarted) { // enabled by an earlier component of this pass
            c->mStarted = true;
            c->Start();
            // Start may have switched its own component off.
            if (!c->mOn) continue;
        }
        (c->*callback)();
    }
}

void Scene::runFixedUpdate() {
    runPass(&Component::FixedUpdate);
}
void Scene::runUpdate() {
    runPass(&Component::Update);
}

// ---- delayed calls ----

void Scene::addInvoke(Component& owner, const std::string& name, float delay, float interval,
                      std::function<void()> fn) {
    // A negative delay counts as zero. The number comes from the same counter as routine ids.
    mInvokes.push_back(std::make_shared<Invocation>(Invocation{mNextSeq++, Ref<Component>(&owner), &owner,
                                                               name, Time::time() + std::max(delay, 0.f),
                                                               interval, std::move(fn)}));
}

void Scene::cancelInvokes(const Component& owner, const std::string* name) {
    // A null name cancels all calls of the owner. Entries are only marked, because this may run
    // from inside a call while the list is in use.
    for (auto& i : mInvokes)
        if (i->ownerKey == &owner && (!name || i->name == *name)) i->cancelled = true;
}

bool Scene::isInvoking(const Component& owner, const std::string& name) const {
    for (auto& i : mInvokes)
        if (!i->cancelled && i->ownerKey == &owner && i->name == name && i->owner) return true;
    return false;
}

void Scene::runInvokes() {
    const double now = Time::time();
    const uint64_t before = mNextSeq;
    // Shared ownership keeps an entry and its function alive even if a callback leads to its
    // removal from mInvokes.
    std::vector<std::shared_ptr<Invocation>> due;
    for (auto& i : mInvokes)
        if (!i->cancelled && i->seq < before && i->due <= now) due.push_back(i);
    // Calls run in order of due time; those due at the same moment keep the order they were added
    // in.
    std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a->due < b->due; });
    for (auto& i : due) {
        if (i->cancelled) continue;
        Component* owner = i->owner.get();
        // A call whose owner is off is dropped, not kept until the owner is on again.
        if (!owner || !owner->mOn) {
            i->cancelled = true;
            continue;
        }
        // A single call is marked before it runs, so inside it isInvoking no longer counts it and
        // it may schedule itself anew. A repeat moves on from its own due time, not from now, so
        // late frames do not shift the beat: due at 1.0 every 0.5 and run at 1.2, it is next due
        // at 1.5. It runs at most once a pass, and with interval 0 at every pass.
        if (i->interval < 0)
            i->cancelled = true;
        else
            i->due += std::max(i->interval, 0.f);
        i->fn();
    }
    std::erase_if(mInvokes, [](auto& i) { return i->cancelled; });
}

// ---- routines ----

RoutineId Scene::startRoutine(Component& owner, Routine routine) {
    auto entry = std::make_unique<RoutineEntry>(
        RoutineEntry{mNextSeq++, Ref<Component>(&owner), &owner, std::move(routine)});
    // The entry lives on the heap, so this pointer survives if the routine starts others and the
    // list grows.
    RoutineEntry* e = entry.get();
    RoutineId id{e->id};
    // Listed before its first step, so that stopRoutines finds it if the routine switches its own
    // owner off.
    mRoutines.push_back(std::move(entry));
    e->running = true;
    bool finished = e->routine.step();
    e->running = false;
    if (finished) e->stopped = true;
    return id;
}

void Scene::stopRoutine(RoutineId id) {
    // An unknown or finished id does nothing. A routine that stops itself runs on to its next wait
    // and is then dropped.
    for (auto& e : mRoutines)
        if (e->id == id.value) e->stopped = true;
}

void Scene::stopRoutines(const Component& owner) {
    for (auto& e : mRoutines)
        if (e->ownerKey == &owner) e->stopped = true;
}

size_t Scene::routineCount() const {
    return std::count_if(mRoutines.begin(), mRoutines.end(), [](auto& e) { return !e->stopped; });
}

void Scene::runRoutines() {
    // Routines started during this pass ran their first part already; they go on next frame.
    const size_t n = mRoutines.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry* e = mRoutines[i].get();
        if (e->stopped) continue;
        Component* owner = e->owner.get();
        // As with delayed calls, switching the owner off ends its routines for good rather than
        // pausing them.
        if (!owner || !owner->mOn) {
            e->stopped = true;
            continue;
        }
        e->running = true;
        bool finished = e->routine.step();
        e->running = false;
        if (finished) e->stopped = true;
    }
    // A stopped routine's frame is freed here, never while it runs.
    std::erase_if(mRoutines, [](auto& e) { return e->stopped && !e->running; });
}

} // namespace platform
