/*
 * Finds the canvas an object belongs to and converts between screen pixels and canvas units. The
 * conversions all rest on scaleFor, one factor for both axes, so screenToCanvas and canvasToScreen
 * undo each other. Both walks up the parents pass over disabled canvases.
 */
#include "platform/ui/Canvas.h"

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>

namespace platform {

Canvas* Canvas::of(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

Canvas* Canvas::rootOf(const GameObject& object) {
    Canvas* top = nullptr;
    // No early return: each enabled canvas found higher up replaces the last.
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) top = c;
    return top;
}

float Canvas::scaleFor(Vec2 reference) {
    Vec2 screen = Input::screenSize();
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    // The smaller ratio keeps the whole reference visible: 1920x1080 against 1280x800 gives
    // min(1.5, 1.35) = 1.35, and sizeFor then yields about 1422x800.
    return std::min(screen.x / reference.x, screen.y / reference.y);
}

Vec2 Canvas::sizeFor(Vec2 reference) {
    Vec2 screen = Input::screenSize();
    if (screen.x <= 0 || screen.y <= 0) return reference;
    return screen / scaleFor(reference);
}

Vec2 Canvas::screenToCanvas(Vec2 screen, Vec2 reference) {
    return (screen - Input::screenSize() / 2) / scaleFor(reference);
}

Vec2 Canvas::canvasToScreen(Vec2 canvas, Vec2 reference) {
    return canvas * scaleFor(reference) + Input::screenSize() / 2;
}

Vec2 Canvas::viewportToCanvas(Vec2 v, Vec2 reference) {
    Vec2 size = sizeFor(reference);
    return {v.x * size.x - size.x / 2, v.y * size.y - size.y / 2};
}

void Canvas::ForceUpdateCanvases() {
    Scene* scene = Scene::current();
    if (!scene) return;
    // Disabled or inactive grids keep their children where they are.
    for (GridLayoutGroup* grid : scene->FindObjectsOfType<GridLayoutGroup>())
        if (grid->isActiveAndEnabled()) grid->layout();
}

} // namespace platform
