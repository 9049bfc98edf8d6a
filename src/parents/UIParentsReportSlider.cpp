/*
 * Keeps a report bar's widget, colour and number in step. Setting a value writes the widget first;
 * colour and text then read it back, so they follow what the widget really holds. The colours
 * belong to the report panel and are left alone while none is registered.
 */
#include "parents/UIParentsReportSlider.h"

#include "parents/UIParentsReportPanel.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

#include <string>

void UIParentsReportSlider::Awake() {
    widget();
}

// Found on first use too: the panel may set a bar before the bar's own object has woken.
platform::Slider* UIParentsReportSlider::widget() {
    if (!mSlider) mSlider = GetComponent<platform::Slider>();
    return mSlider.get();
}

int UIParentsReportSlider::Value() {
    auto* slider = widget();
    return slider ? static_cast<int>(slider->value()) : 0;
}

void UIParentsReportSlider::Value(int value) {
    if (auto* slider = widget()) slider->setValue(static_cast<float>(value));
    updateColor();
    updateText();
}

void UIParentsReportSlider::updateColor() {
    auto* panel = UIParentsReportPanel::Instance.get();
    if (!panel) return;
    const int v = Value();
    // Both limits belong to the lower band: 33 is still low, 34 to 66 are middle, and 67 is the
    // first high value.
    const platform::Color c = v > 66 ? panel->ColorHigh : v > 33 ? panel->ColorMid : panel->ColorLow;
    if (auto* fill = FillImage.get()) fill->color = c;
    if (auto* badge = ScoreImage.get()) badge->color = c;
}

void UIParentsReportSlider::updateText() {
    auto* text = ScoreText.get();
    if (!text) return;
    const int v = Value();
    text->text = v <= 0 ? std::string() : std::to_string(v);
}
