#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

class GameObject;

// Marks the root of a tree of widgets. Objects under it live in canvas units: the reference size
// (1280x800) is scaled to fit the screen with its aspect kept and centred, so (0, 0) is the middle of the
// screen. Keep the canvas object itself at the origin, unscaled and unrotated. Canvases draw by
// `sortingOrder`, then in hierarchy order; a canvas nested in another draws and takes hits as its own
// layer with its own order.
class Canvas : public Component {
public:
    PLATFORM_CLONEABLE(Canvas)

    static constexpr Vec2 kReferenceSize{1280, 800};

    Vec2 referenceSize = kReferenceSize;
    int sortingOrder = 0;

    // Screen pixels per canvas unit and the visible size in canvas units, on the current screen.
    float scaleFactor() const { return scaleFor(referenceSize); }
    Vec2 size() const { return sizeFor(referenceSize); }

    // The nearest canvas holding an object (the object's own included) and the top-most one.
    static Canvas* of(const GameObject& object);
    static Canvas* rootOf(const GameObject& object);

    // The same, for the default reference size, as game code writes "the canvas size".
    static float scaleFor(Vec2 reference = kReferenceSize);
    static Vec2 sizeFor(Vec2 reference = kReferenceSize);
    static Vec2 canvasSize() { return sizeFor(kReferenceSize); }

    static Vec2 screenToCanvas(Vec2 screen, Vec2 reference = kReferenceSize);
    static Vec2 canvasToScreen(Vec2 canvas, Vec2 reference = kReferenceSize);
    // viewport × canvas size − half the canvas size, per axis.
    static Vec2 viewportToCanvas(Vec2 viewport, Vec2 reference = kReferenceSize);

    // Lays out every grid in the scene now, as before drawing.
    static void ForceUpdateCanvases();
};

} // namespace platform
