/*
 * Answers point and ray queries by asking the active colliders one by one. Each query builds its
 * own list, sorted so that the first match is the top-most, and keeps nothing between calls. The
 * point queries walk that list in order, while the ray query hands every active collider the same
 * finite segment and keeps the nearest hit.
 */
#include "platform/physics/Physics2D.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr float kFar = 1e6f; // an unbounded ray, in world units

// Colliders in scene-tree order, top-most first.
std::vector<Collider2D*> collidersTopFirst() {
    std::vector<Collider2D*> all;
    if (Scene* s = Scene::current()) all = s->FindObjectsOfType<Collider2D>();
    // Reversing first matters because the sort is stable: colliders at equal z keep this order, so
    // the later one in the tree comes first.
    std::reverse(all.begin(), all.end());
    std::stable_sort(all.begin(), all.end(), [](Collider2D* a, Collider2D* b) {
        return a->transform().position().z < b->transform().position().z;
    });
    return all;
}

} // namespace

Collider2D* Physics2D::OverlapPoint(Vec2 point) {
    for (Collider2D* c : collidersTopFirst())
        if (c->isActiveAndEnabled() && c->OverlapPoint(point)) return c;
    return nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : collidersTopFirst())
        if (c->isActiveAndEnabled() && c->OverlapPoint(point)) out.push_back(c);
    return out;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance) {
    const Vec2 dir = direction.normalized();
    // Written as a negation so that a NaN distance also lands here, along with zero and negative
    // ones.
    if (dir == Vec2{} || !(distance > 0)) {
        RaycastHit2D hit;
        if (Collider2D* c = OverlapPoint(origin)) hit = {c, origin, Vec2{}, 0};
        return hit;
    }
    // An infinite reach would turn a zero component of the direction into NaN (0 times infinity).
    const float reach = std::isfinite(distance) ? distance : kFar;
    const Vec2 end = origin + dir * reach;
    RaycastHit2D best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (Collider2D* c : collidersTopFirst()) {
        if (!c->isActiveAndEnabled()) continue;
        auto h = c->intersect(origin, end);
        if (!h) continue;
        // The direction has length 1, so the fraction times the reach is a world distance: 0.25 of
        // a reach of 8 is 2.
        float d = h->fraction * reach;
        // Strictly nearer only: equal distances keep the top-most.
        if (d < bestDistance) {
            bestDistance = d;
            best = {c, h->point, h->normal, d};
        }
    }
    return best;
}

} // namespace platform
