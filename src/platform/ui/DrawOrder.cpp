/*
 * Flattens the scene tree into layers sorted back to front. The walk opens one layer per world
 * sprite or particle system until it meets an enabled canvas, and from there down it gathers
 * objects into that canvas's layer. The finished layers are then sorted by order, kind and
 * visiting position. They hold plain pointers into the scene, so they must not outlive its
 * objects.
 */
#include "platform/ui/DrawOrder.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/SpriteRenderer.h"

#include <algorithm>

namespace platform {

namespace {

// The three vectors run in parallel: the same index means the same layer in each. Only open()
// appends to them, which keeps them in step.
struct Walker {
    std::vector<DrawOrder::Layer> layers;
    std::vector<int> sequence; // hierarchy position of each layer, for a stable tie-break
    std::vector<int> rank;     // 0 world, 1 canvas
    int counter = 0;

    const Canvas* enabledCanvas(const GameObject& o) {
        for (auto& c : o.components())
            if (auto* canvas = dynamic_cast<const Canvas*>(c.get()); canvas && canvas->isActiveAndEnabled())
                return canvas;
        return nullptr;
    }

    // Returns an index instead of a reference, because a later call may reallocate the vector.
    size_t open(int order, int kind) {
        layers.emplace_back();
        layers.back().sortingOrder = order;
        sequence.push_back(counter++);
        rank.push_back(kind);
        return layers.size() - 1;
    }

    void world(const GameObject& o) {
        // Returning here drops the whole subtree, not just this object.
        if (!o.activeSelf() || o.isDestroying()) return;
        if (const Canvas* canvas = enabledCanvas(o)) {
            size_t i = open(canvas->sortingOrder, 1);
            layers[i].canvas = canvas;
            // Nothing below a canvas comes back to world(), so sprite renderers down there get no
            // layer of their own.
            inCanvas(o, i);
            return;
        }
        for (auto& c : o.components())
            if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get()); s && s->isActiveAndEnabled()) {
                size_t i = open(s->sortingOrder, 0);
                layers[i].sprite = s;
            } else if (auto* ps = dynamic_cast<const ParticleSystem*>(c.get());
                       ps && ps->isActiveAndEnabled()) {
                size_t i = open(0, 0);
                layers[i].particles = ps;
            }
        for (auto& ch : o.children())
            world(*ch);
    }

    void inCanvas(const GameObject& o, size_t layer) {
        // The parent is added before its children, so children draw over it.
        layers[layer].objects.push_back(&o);
        for (auto& ch : o.children()) {
            if (!ch->activeSelf() || ch->isDestroying()) continue;
            if (const Canvas* nested = enabledCanvas(*ch)) {
                // Opened after the outer canvas, so at an equal order the nested one draws over
                // all of the outer layer, even over siblings that come later in the tree.
                size_t i = open(nested->sortingOrder, 1);
                layers[i].canvas = nested;
                inCanvas(*ch, i);
            } else {
                inCanvas(*ch, layer);
            }
        }
    }
};

} // namespace

std::vector<DrawOrder::Layer> DrawOrder::collect(Scene& scene) {
    Walker w;
    for (auto& top : scene.root().children())
        w.world(*top);
    std::vector<size_t> idx(w.layers.size());
    for (size_t i = 0; i < idx.size(); ++i)
        idx[i] = i;
    // Sorts indices so that the parallel vectors stay matched. A canvas at 5, a canvas at 0 and a
    // sprite at 0 come out as sprite, canvas at 0, canvas at 5.
    std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) {
        if (w.layers[a].sortingOrder != w.layers[b].sortingOrder)
            return w.layers[a].sortingOrder < w.layers[b].sortingOrder;
        if (w.rank[a] != w.rank[b]) return w.rank[a] < w.rank[b];
        return w.sequence[a] < w.sequence[b];
    });
    std::vector<Layer> out;
    out.reserve(idx.size());
    // Each index occurs once, so every layer can be moved out instead of copied.
    for (size_t i : idx)
        out.push_back(std::move(w.layers[i]));
    return out;
}

} // namespace platform
