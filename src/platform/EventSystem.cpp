#include "platform/EventSystem.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

#include <algorithm>

namespace platform {

namespace {
float canvasScale() {
    Vec2 screen = Input::screenSize(), ref = EventSystem::referenceCanvasSize();
    if (screen.x <= 0 || screen.y <= 0) return 1;
    return std::min(screen.x / ref.x, screen.y / ref.y);
}

bool takesPointer(const GameObject& o) {
    for (auto& c : o.components())
        if (c->isActiveAndEnabled() &&
            (dynamic_cast<IPointerDownHandler*>(c.get()) || dynamic_cast<IPointerUpHandler*>(c.get()) ||
             dynamic_cast<IPointerClickHandler*>(c.get())))
            return true;
    return false;
}

GameObject* hitTest(GameObject& o, Vec2 point) {
    if (!o.activeSelf() || o.isDestroying()) return nullptr;
    for (size_t i = o.childCount(); i-- > 0;)
        if (GameObject* hit = hitTest(*o.child(i), point)) return hit;
    if (!takesPointer(o)) return nullptr;
    Vec3 local = o.transform.inverseTransformPoint({point.x, point.y, 0});
    return o.transform.localRect().contains(local.xy()) ? &o : nullptr;
}

template <class Handler, class Fn> void send(GameObject* target, Fn fn) {
    if (!target) return;
    std::vector<Ref<Component>> comps;
    for (auto& c : target->components())
        comps.emplace_back(c.get());
    for (auto& c : comps)
        if (c && c->isActiveAndEnabled())
            if (auto* h = dynamic_cast<Handler*>(c.get())) fn(*h);
}
} // namespace

Vec2 EventSystem::screenToCanvas(Vec2 s) {
    Vec2 screen = Input::screenSize();
    return (s - screen / 2) / canvasScale();
}

Vec2 EventSystem::canvasToScreen(Vec2 c) {
    return c * canvasScale() + Input::screenSize() / 2;
}

GameObject* EventSystem::raycast(Scene& scene, Vec2 screen) const {
    return hitTest(scene.root(), screenToCanvas(screen));
}

void EventSystem::handle(Scene& scene, const InputEvent& e) {
    mData.position = e.position;
    mData.pointerId = e.pointerId;
    switch (e.type) {
    case InputEvent::Type::PointerDown: {
        GameObject* hit = raycast(scene, e.position);
        mData.pressPosition = e.position;
        mData.pointerPress = hit;
        mPressed = hit;
        send<IPointerDownHandler>(hit, [&](auto& h) { h.OnPointerDown(mData); });
        break;
    }
    case InputEvent::Type::PointerUp: {
        GameObject* pressed = mPressed.get();
        send<IPointerUpHandler>(pressed, [&](auto& h) { h.OnPointerUp(mData); });
        if (pressed && raycast(scene, e.position) == pressed)
            send<IPointerClickHandler>(pressed, [&](auto& h) { h.OnPointerClick(mData); });
        mPressed.reset();
        break;
    }
    default:
        break;
    }
}

} // namespace platform
