#pragma once
#include <vector>

namespace platform {

class Canvas;
class GameObject;
class Scene;
class SpriteRenderer;
class ParticleSystem;

// The order in which the scene is drawn, back to front, shared by the renderers and the pointer
// raycast so that what is seen on top is what takes the touch. Layers sort by sorting order; at the same
// order world sprites come before canvases; then hierarchy order. World particles take order 0. Inside a
// canvas objects (and the particle systems on them) draw in hierarchy order; a nested canvas is a layer of
// its own.
class DrawOrder {
public:
    struct Layer {
        int sortingOrder = 0;
        const SpriteRenderer* sprite = nullptr;    // a world sprite layer
        const ParticleSystem* particles = nullptr; // world particles, at order 0
        const Canvas* canvas = nullptr;            // a canvas layer...
        std::vector<const GameObject*> objects;    // ...and its active objects in draw order
    };
    static std::vector<Layer> collect(Scene& scene);
};

} // namespace platform
