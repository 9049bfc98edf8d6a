/*
 * Flips the swapper on a repeating timer, going by the swapper's own state, so the first glow
 * comes one Period after enabling.
 */
#include "ambient/HighlightPulse.h"

#include "ambient/ColorSwapper.h"
#include "platform/GameObject.h"

void HighlightPulse::OnEnable() {
    InvokeRepeating("Pulse", Period, Period, [this] {
        auto* swapper = GetComponent<ColorSwapper>();
        if (!swapper) return;
        if (swapper->highlighting())
            swapper->BackToDefault();
        else
            swapper->Highlight();
    });
}
