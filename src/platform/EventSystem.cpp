/*
 * Turns raw pointer events into widget callbacks such as enter, press, drag, click and drop. For
 * each event handle finds the topmost object under the pointer, and that hit then updates hover,
 * drag and press state, which is kept per pointer id between events. Handlers are looked up from
 * the hit object towards the root, so a child graphic can stand for its parent button. Pressed,
 * dragged and hovered objects are held through Ref, and fill copies them into the event data
 * before callbacks.
 */
#include "platform/EventSystem.h"

#include "platform/Log.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Graphic.h"

#include <vector>

namespace platform {

namespace {

template <class H> bool handles(const GameObject& o) {
    for (auto& c : o.components())
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    return false;
}

// The object itself or the nearest parent with a live handler of this kind.
template <class H> GameObject* handlerFor(GameObject* o) {
    // Objects being destroyed are passed over, and the search goes on with their parents.
    for (; o; o = o->parent())
        if (!o->isDestroying() && handles<H>(*o)) return o;
    return nullptr;
}

// Calls every live handler of the kind on the object; handlers may destroy things, so each is re-checked.
template <class H, class Fn> bool execute(GameObject* target, Fn fn) {
    if (!target) return false;
    // Collected first, because a callback may change the component list while it is being walked.
    std::vector<Ref<Component>> comps;
    for (auto& c : target->components())
        if (dynamic_cast<H*>(c.get())) comps.emplace_back(c.get());
    bool any = false;
    for (auto& c : comps)
        if (c && c->isActiveAndEnabled()) {
            fn(*dynamic_cast<H*>(c.get()));
            any = true;
        }
    return any;
}

// The object is hit when an active raycast target graphic on it contains the point, unless its
// canvas groups let pointers through; raycast then goes on to whatever lies beneath.
bool takesHits(const GameObject& o, Vec3 world) {
    for (auto& c : o.components()) {
        auto* g = dynamic_cast<const Graphic*>(c.get());
        if (g && g->raycastTarget && g->isActiveAndEnabled() && g->containsWorldPoint(world))
            return CanvasGroup::effectiveBlocksRaycasts(o);
    }
    return false;
}

} // namespace

Vec2 EventSystem::screenToCanvas(Vec2 screen) {
    return Canvas::screenToCanvas(screen);
}

Vec2 EventSystem::canvasToScreen(Vec2 canvas) {
    return Canvas::canvasToScreen(canvas);
}

GameObject* EventSystem::raycast(Scene& scene, Vec2 screen) const {
    auto layers = DrawOrder::collect(scene);
    // Both loops run backwards through the draw order, so what is drawn last, on top, is found
    // first.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (!layer->canvas) continue;
        Canvas* root = Canvas::rootOf(*layer->canvas->gameObject());
        // Root canvases may differ in reference size, so the screen point is converted anew for
        // each layer.
        Vec2 c = Canvas::screenToCanvas(screen, root->referenceSize);
        Vec3 world = root->transform().transformPoint({c.x, c.y, 0});
        for (auto o = layer->objects.rbegin(); o != layer->objects.rend(); ++o)
            if (takesHits(**o, world)) return const_cast<GameObject*>(*o);
    }
    return nullptr;
}

// The event data holds plain pointers, so this must run again whenever press, drag, enter or hit
// changes and before a callback reads them.
void EventSystem::fill(Pointer& p) {
    p.data.pointerPress = p.press.get();
    p.data.pointerDrag = p.drag.get();
    p.data.pointerEnter = p.enter.get();
    p.data.pointerCurrentRaycast = p.hit.get();
}

void EventSystem::enterExit(Pointer& p, GameObject* target) {
    GameObject* old = p.enter.get();
    if (old == target) return;
    // The deepest object both chains share keeps the pointer: it gets neither exit nor enter.
    GameObject* common = nullptr;
    // Moving from an icon in button A to button B of the same panel makes the panel common: the
    // icon and A get exits, B gets an enter, and the panel hears nothing.
    for (GameObject* a = old; a && !common; a = a->parent())
        if (target && (a == target || target->isChildOf(a))) common = a;
    // Stored before the callbacks, so even exit handlers see the new object in pointerEnter.
    p.enter = target;
    fill(p);
    for (GameObject* a = old; a && a != common; a = a->parent())
        execute<IPointerExitHandler>(a, [&](auto& h) { h.OnPointerExit(p.data); });
    for (GameObject* a = target; a && a != common; a = a->parent())
        execute<IPointerEnterHandler>(a, [&](auto& h) { h.OnPointerEnter(p.data); });
}

// Runs for releases as well as moves, so the distance covered by the release itself can still
// start a drag.
void EventSystem::moved(Pointer& p) {
    enterExit(p, p.hit.get());
    if (!p.down || !p.drag) return;
    if (!p.data.dragging) {
        // Positions are in screen pixels, so the threshold is scaled to match: 10 at a scale of 2
        // takes 20 pixels.
        float threshold = dragThreshold * Canvas::scaleFor();
        if (Vec2::distance(p.data.position, p.data.pressPosition) < threshold) return;
        p.data.dragging = true;
        // Once a drag has begun, the release no longer counts as a click, even back over the
        // pressed object.
        p.data.eligibleForClick = false;
        fill(p);
        execute<IBeginDragHandler>(p.drag.get(), [&](auto& h) { h.OnBeginDrag(p.data); });
        // A press held by another object (a button in a scroll view) lets go when the drag starts.
        if (p.press && p.press.get() != p.drag.get()) {
            execute<IPointerUpHandler>(p.press.get(), [&](auto& h) { h.OnPointerUp(p.data); });
            p.press.reset();
        }
    }
    if (p.data.delta == Vec2{}) return; // a release where the last move left off
    fill(p);
    execute<IDragHandler>(p.drag.get(), [&](auto& h) { h.OnDrag(p.data); });
}

void EventSystem::handle(Scene& scene, const InputEvent& e) {
    using T = InputEvent::Type;
    if (e.type != T::PointerDown && e.type != T::PointerMove && e.type != T::PointerUp) return;
    Pointer& p = mPointers[e.pointerId];
    p.data.pointerId = e.pointerId;
    // Must be computed before the stored position is overwritten on the next line.
    p.data.delta = e.position - p.data.position;
    p.data.position = e.position;
    p.data.used = false;
    p.hit = raycast(scene, e.position);

    if (e.type == T::PointerDown) {
        if (p.down) return; // a second down without an up: keep the first press
        p.down = true;
        p.data.pressPosition = e.position;
        // The difference from this pointer's last known position is not a drag movement, so a
        // press starts from zero.
        p.data.delta = {};
        p.data.dragging = false;
        p.data.eligibleForClick = true;
        enterExit(p, p.hit.get());
        GameObject* hit = p.hit.get();
        GameObject* press = handlerFor<IPointerDownHandler>(hit);
        // An object that only handles clicks is remembered as pressed too, though OnPointerDown
        // goes only to a down handler.
        p.press = press ? press : handlerFor<IPointerClickHandler>(hit);
        p.drag = handlerFor<IDragHandler>(hit);
        if (!p.drag) p.drag = handlerFor<IBeginDragHandler>(hit);
        fill(p);
        execute<IPointerDownHandler>(press, [&](auto& h) { h.OnPointerDown(p.data); });
        return;
    }

    moved(p);
    if (e.type != T::PointerUp || !p.down) return;
    p.down = false;
    fill(p);
    GameObject* press = p.press.get();
    execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(p.data); });
    // A click needs the release to lead to the same object as the press. Releasing on another
    // child of the button still counts; releasing outside it does not.
    if (press && p.data.eligibleForClick && handlerFor<IPointerClickHandler>(p.hit.get()) == press) {
        if (traceClicks) Log::info("Click on '" + press->name + "'");
        execute<IPointerClickHandler>(press, [&](auto& h) { h.OnPointerClick(p.data); });
    }
    if (p.data.dragging) {
        fill(p);
        // The drop target hears of the drop before the dragged object hears that its drag ended.
        execute<IDropHandler>(handlerFor<IDropHandler>(p.hit.get()), [&](auto& h) { h.OnDrop(p.data); });
        if (p.drag) execute<IEndDragHandler>(p.drag.get(), [&](auto& h) { h.OnEndDrag(p.data); });
    }
    // Cleared last, since the callbacks above still need them; the hover state stays for the next
    // event.
    p.press.reset();
    p.drag.reset();
    p.data.dragging = false;
    p.data.eligibleForClick = false;
}

} // namespace platform
