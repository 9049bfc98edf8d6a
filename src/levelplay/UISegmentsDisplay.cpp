/*
 * Builds a row of segment markers and swaps a marker's picture when its segment ends. Init has to
 * run before Fill, since Fill finds markers by their place among the children that are not being
 * destroyed.
 */
#include "levelplay/UISegmentsDisplay.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"

#include <string>

void UISegmentsDisplay::Init(int numSegments) {
    for (auto& child : gameObject()->children())
        scene()->Destroy(child.get());
    // Markers are spaced w / numSegments apart, starting 10 units in from the left end of w. With
    // a width of 425 and 4 segments, w is 400 and the x positions are -190, -90, 10 and 110.
    const float w = transform().size.x - 25;
    for (int i = 0; i < numSegments; ++i) {
        auto* m = gameObject()->createChild("Segment " + std::to_string(i));
        m->transform.localScale = {0.9f, 0.9f, 0.9f};
        m->transform.localPosition = {w / numSegments * i + 10 - w * 0.5f, 2.5f, 0};
        m->transform.size = {27.7f, 27.7f};
        // Positions beyond the picture list still get a marker object, but no Image.
        if (i < static_cast<int>(segmentsDisplays.size())) {
            auto* image = m->AddComponent<platform::Image>();
            image->sprite = segmentsDisplays[i].SegmentEmpty;
            image->preserveAspect = true;
        }
    }
}

// An index outside the picture list is ignored, as is a marker that does not exist or has no
// Image.
void UISegmentsDisplay::Fill(int index, bool won) {
    if (index < 0 || index >= static_cast<int>(segmentsDisplays.size())) return;
    if (auto* m = marker(index))
        if (auto* image = m->GetComponent<platform::Image>())
            image->sprite = won ? segmentsDisplays[index].SegmentFull : segmentsDisplays[index].SegmentLost;
}

platform::GameObject* UISegmentsDisplay::marker(int index) const {
    // Markers of the previous level may still wait for the end of the frame; they do not count.
    int live = 0;
    // Counts live children only: with three old markers still being destroyed, index 1 gives the
    // fifth child.
    for (auto& child : gameObject()->children()) {
        if (child->isDestroying()) continue;
        if (live++ == index) return child.get();
    }
    return nullptr;
}
