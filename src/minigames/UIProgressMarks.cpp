/*
 * Builds a centred row of pictures and animates the marks that become done. The size of mHops is
 * the number of marks, so Show has nothing to work on until Init has run. Show swaps pictures and
 * starts timers; Update runs the timers down and turns them into a scale.
 */
#include "minigames/UIProgressMarks.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <string>

void UIProgressMarks::Init(int count) {
    for (auto& child : gameObject()->children())
        scene()->Destroy(child.get());
    count = std::max(count, 0);
    mDone = 0;
    mHops.assign(static_cast<size_t>(count), 0.f);
    // Four marks give a middle of 1.5, so they sit at -1.5, -0.5, 0.5 and 1.5 steps.
    const float middle = static_cast<float>(count - 1) / 2;
    for (int i = 0; i < count; ++i) {
        auto* m = gameObject()->createChild("Mark " + std::to_string(i + 1));
        const float k = static_cast<float>(i) - middle;
        m->transform.localPosition = {step.x * k, step.y * k, 0};
        m->transform.size = markSize;
        auto* image = m->AddComponent<platform::Image>();
        image->preserveAspect = true;
        image->raycastTarget = false;
        if (const Mark* p = pictures(i)) image->sprite = p->todo;
    }
}

void UIProgressMarks::Show(int done) {
    done = std::clamp(done, 0, count());
    for (int i = 0; i < count(); ++i) {
        const bool on = i < done;
        // Going from 2 done to 4 starts hops on indices 2 and 3 only; showing 4 again restarts
        // none.
        if (on && i >= mDone) mHops[static_cast<size_t>(i)] = kHopSeconds;
        if (!on) mHops[static_cast<size_t>(i)] = 0;
        platform::GameObject* m = markObject(i);
        if (!m) continue;
        if (auto* image = m->GetComponent<platform::Image>())
            if (const Mark* p = pictures(i)) image->sprite = on ? p->done : p->todo;
        // Update skips a mark with no time left, so a hop cut short has to get its normal size
        // back here.
        if (!on) m->transform.localScale = platform::Vec3::one();
    }
    mDone = done;
}

bool UIProgressMarks::hopping(int index) const {
    return index >= 0 && index < count() && mHops[static_cast<size_t>(index)] > 0;
}

void UIProgressMarks::Update() {
    const float dt = platform::Time::deltaTime();
    for (int i = 0; i < count(); ++i) {
        float& left = mHops[static_cast<size_t>(i)];
        if (left <= 0) continue;
        left = std::max(0.f, left - dt);
        // Big at once, then settling back with a small overshoot below its size.
        const float t = 1 - left / kHopSeconds;
        // The scale starts at 1.6, is about 1.09 half-way, dips to about 0.97 at t = 0.8 and ends
        // at 1.
        const float s = 1 + (kHopScale - 1) * (1 - t) * (1 - t) - 0.12f * std::sin(t * platform::kPi) * t;
        if (platform::GameObject* m = markObject(i)) m->transform.localScale = {s, s, 1};
    }
}

const UIProgressMarks::Mark* UIProgressMarks::pictures(int index) const {
    if (marks.empty()) return nullptr;
    return &marks[std::min(static_cast<size_t>(index), marks.size() - 1)];
}

platform::GameObject* UIProgressMarks::markObject(int index) const {
    // Marks of the last game may still wait for the end of the frame; they do not count.
    int live = 0;
    for (auto& child : gameObject()->children()) {
        if (child->isDestroying()) continue;
        // The position among live children is the mark's index, because Init creates them in
        // order.
        if (live++ == index) return child.get();
    }
    return nullptr;
}
